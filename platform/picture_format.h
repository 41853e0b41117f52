#pragma once
// The formats a picture file is written in, shared by the window's pictures and the command line's.
enum class PictureFormat { kPng, kSvg, kPdf };
