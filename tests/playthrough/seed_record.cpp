// seed_record DIR LEVEL: writes a game record in which LEVEL is the current level.
#include "app/SaveFile.h"
#include "platform/Storage.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: seed_record DIR LEVEL\n";
        return 2;
    }
    int level = std::atoi(argv[2]);
    if (level < 1 || level > 20) {
        std::cerr << "seed_record: LEVEL is 1 to 20\n";
        return 2;
    }
    platform::Storage storage(argv[1]);
    app::GameRecord r;
    r.curChapter = level - 1;
    r.maxLevel = level;
    return storage.write(app::SaveFile::kFileName, *app::SaveFile::frame(r.toJson())) ? 0 : 1;
}
