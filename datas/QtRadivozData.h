// The generated sources include their header under this name; the generator writes it as below.
#pragma once

#include "qtzubworddata.h"
