# Publisher services: the event bus, the native bridge and the service manager; and the
# desktop stand-in for the native service layer.
set(MR_EXTENSION_ID "com.qiv.sdk.museumrooms" CACHE STRING
    "Extension identifier of the publisher's native service layer")

add_library(mr_services STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/billing/GameDispatcher.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/billing/SDKManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/com/qiv/sdk/extension/QivSDKInterface.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/com/qiv/sdk/extension/StatusText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/com/qiv/sdk/extension/data/QivExtraGameData.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/com/qiv/sdk/extension/data/QivLoginResult.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/com/qiv/sdk/extension/data/QivSubmitExtraData.cpp)
target_link_libraries(mr_services PUBLIC mr_display mr_platform)
target_compile_definitions(mr_services PRIVATE MR_EXTENSION_ID="${MR_EXTENSION_ID}")
mr_game_target(mr_services)
mr_optimise(mr_services -Og)
mr_precompile(mr_services)

add_library(mr_simulator STATIC ${CMAKE_CURRENT_SOURCE_DIR}/platform/services/ServiceSimulator.cpp)
target_link_libraries(mr_simulator PUBLIC mr_services mr_display mr_platform)
mr_game_target(mr_simulator)
mr_optimise(mr_simulator -Og)
