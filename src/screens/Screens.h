#pragma once
// The front end: the long-lived screens Main owns and the overlays that remove themselves.
#include "screens/ChapterSelect.h"
#include "screens/EndPanel.h"
#include "screens/GameAdvice.h"
#include "screens/HowToPlay.h"
#include "screens/MainMenu.h"
#include "screens/OptionsPanel.h"
#include "screens/RatePanel.h"
