/*
 * Places a zoomed scene so that a chosen point sits mid-view, as far as the clamping bounds allow.
 */
#include "quorvel/escapes/ZoomRecord.h"

#include "quorvel/util/MathUtility.h"

namespace quorvel::escapes {

ZoomRecord ZoomRecord::makeCenteredRecord(double x, double y, double scale, int width, int height) {
  using util::MathUtility;
  ZoomRecord record;
  record.scale = scale;
  // Width 800, scale 2, x 100: 400 - 200 = 200 lies outside -800 to 0, so the left edge stays at
  // 0.
  record.centerX = MathUtility::clamp(width / 2.0 - x * scale, (1 - scale) * width, 0.0);
  record.centerY = MathUtility::clamp(height / 2.0 - y * scale, (1 - scale) * height, 0.0);
  return record;
}

}  // namespace quorvel::escapes
