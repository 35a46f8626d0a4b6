// artgen: writes the placeholder resource package of scene data files.
#include <iostream>

#include "Artgen.h"

int main(int argc, char** argv) { return artgen::run({argv + 1, argv + argc}, std::cerr); }
