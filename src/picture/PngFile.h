#pragma once
// A picture as a PNG file: eight-bit colour indices and a palette of its
// colours, compressed by zlib. (Qt can write PNG files too, but its library
// costs petrisso-cli over 20 ms of start-up on every command.)

#include "picture/BoardPicture.h"

#include <string>

// The bytes of the PNG file; false, with error set, when zlib cannot
// compress the picture (out of memory).
bool EncodePng(const BoardPicture& picture, std::string& bytes, std::string& error);
