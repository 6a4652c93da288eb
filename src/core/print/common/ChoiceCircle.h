#pragma once

// The circle that marks a pre-printed choice of a form, centred on the choice's point: Small, of
// radius 2.0 mm; Large, 5.0 mm (3.0 mm in 鳥取県 and 三重県); Fine, 1.4 mm, placed without the
// print calibration.
enum class ChoiceCircle { Small, Large, Fine };
