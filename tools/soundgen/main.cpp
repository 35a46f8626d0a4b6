// soundgen: the sound tables' classes, and a generated recording for every clip id.
#include <iostream>

#include "Soundgen.h"

int main(int argc, char** argv) { return soundgen::run({argv + 1, argv + argc}, std::cerr); }
