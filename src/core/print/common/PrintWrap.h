#pragma once

#include "core/common/PrintDevice.h"

// Opens a wrap on a device for as long as it lives: a new one, or the id given (the wrap of lines
// laid out earlier and printed now; 0 for none), and puts back the one open before.
class PrintWrap
{
public:
    explicit PrintWrap(PrintDevice& device) : PrintWrap(device, device.newWrap()) {}
    PrintWrap(PrintDevice& device, int id) : device_(device), previous_(device.wrap()) { device_.setWrap(id); }
    ~PrintWrap() { device_.setWrap(previous_); }
    PrintWrap(const PrintWrap&) = delete;
    PrintWrap& operator=(const PrintWrap&) = delete;

private:
    PrintDevice& device_;
    int previous_;
};
