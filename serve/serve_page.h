#pragma once
// The page the service shows a browser at /: plain HTML, CSS and a little JavaScript, built into the
// program from serve/serve_page/ (nothing is fetched from elsewhere).
#include <string_view>
#include <vector>

struct PageFile {
    std::string_view path; // "/", "/page.css", "/page.js"
    std::string_view contentType;
    std::string_view text;
};

const std::vector<PageFile>& PageFiles();
