// soundgen: writes a generated recording for every clip id of the sound tables.
#include <iostream>

#include "Soundgen.h"

int main(int argc, char** argv) { return soundgen::run({argv + 1, argv + argc}, std::cerr); }
