#pragma once

namespace quorvel::escapes {

// How a scene is displayed while another lies above it: the position of its
// top-left corner, its scale and its opacity.
struct ZoomRecord {
  double centerX = 0;
  double centerY = 0;
  double scale = 1;
  double alpha = 1;

  // The resting display of every shown scene.
  static const ZoomRecord NO_ZOOM;

  // Brings the scene point (x, y) to the middle of a width by height view,
  // enlarged by `scale`, without letting the scene's edges inside the view.
  static ZoomRecord makeCenteredRecord(double x, double y, double scale, int width, int height);

  bool operator==(const ZoomRecord&) const = default;
};

inline const ZoomRecord ZoomRecord::NO_ZOOM{};

}  // namespace quorvel::escapes
