#pragma once
// Opens a store address with the operating system's URL opener, in the form
// the device takes it (through the promotion platform's store rules: an app or
// publisher page of the store becomes its store-scheme address). An empty
// address is logged and nothing is opened. Returns whether an address was opened.

#include <string>

bool OpenStorePage(const std::string& url);
