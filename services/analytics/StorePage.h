#pragma once
// Opens a store address with the operating system's URL opener, as the device
// takes it (store-scheme addresses stay as they are). An empty address is
// logged and nothing is opened. Returns whether an address was opened.

#include <string>

bool OpenStorePage(const std::string& url);
