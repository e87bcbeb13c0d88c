#include "oculix/saver/saver_main.h"

int main(int argc, char** argv) { return oculix::ScreenSaverMain(argc, argv); }
