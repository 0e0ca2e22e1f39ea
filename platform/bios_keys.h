// The keys' former header; they are in platform/key.h now.
#pragma once

#include "platform/key.h"
