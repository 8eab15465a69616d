"""Lays the PNGs of one workload side by side, pixel for pixel, for looking at them together:
/usr/bin/python3 side_by_side.py OUT.png IN1.png IN2.png ... (white gaps of 16 pixels between)."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.image as image  # noqa: E402
import numpy as np  # noqa: E402

GAP = 16


def rgb(path):
    pixels = image.imread(path)
    if pixels.dtype != np.float32:
        pixels = pixels.astype(np.float32) / 255
    return pixels[:, :, :3] if pixels.ndim == 3 else np.dstack([pixels] * 3)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pictures = [rgb(path) for path in sys.argv[2:]]
    height = max(picture.shape[0] for picture in pictures)
    row = []
    for picture in pictures:
        padded = np.ones((height, picture.shape[1], 3), dtype=np.float32)
        padded[: picture.shape[0]] = picture
        row += [padded, np.ones((height, GAP, 3), dtype=np.float32)]
    image.imsave(sys.argv[1], np.concatenate(row[:-1], axis=1))


if __name__ == "__main__":
    main()
