// The legacy generation's wrap-up of the image after the parse.
#pragma once

namespace leg {

void wrap_up();

}  // namespace leg
