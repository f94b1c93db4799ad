#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace tovanic::audio {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of K-weighting for any sample rate: a high shelf of about
// +4 dB above 1.7 kHz (the head's effect) and a high-pass near 38 Hz.
Biquad HighShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(M_PI * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(M_PI * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double ToDb(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -100.0; }

}  // namespace

double MeasureLoudness(const std::vector<float>& samples, int sampleRate) {
  if (samples.empty() || sampleRate <= 0) return -100.0;
  Biquad shelf = HighShelf(sampleRate), pass = HighPass(sampleRate);
  std::vector<double> weighted(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const double y = pass.Run(shelf.Run(samples[i]));
    weighted[i] = y * y;
  }
  // 400 ms blocks overlapping by three quarters; a short sound is one block.
  const size_t block = std::min(samples.size(), static_cast<size_t>(sampleRate * 4 / 10));
  const size_t step = std::max<size_t>(1, block / 4);
  std::vector<double> blocks;
  for (size_t start = 0; start + block <= samples.size(); start += step) {
    double sum = 0;
    for (size_t i = start; i < start + block; ++i) sum += weighted[i];
    blocks.push_back(sum / block);
  }
  // Gates: blocks below -70 dB, then blocks 10 dB below the mean of the rest.
  auto gatedMean = [&](double floorDb) {
    double sum = 0;
    int n = 0;
    for (double b : blocks)
      if (ToDb(b) > floorDb) {
        sum += b;
        ++n;
      }
    return n ? sum / n : 0.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0) return -100.0;
  return ToDb(gatedMean(ToDb(absolute) - 10.0));
}

float PeakOf(const std::vector<float>& samples) {
  float top = 0.0f;
  for (float s : samples) top = std::max(top, std::fabs(s));
  return top;
}

namespace {

// Gain per sample that keeps |x| under the ceiling: reaches its lowest a
// little before each peak (look-ahead) and recovers slowly after it.
void Limit(std::vector<float>& x, int rate, float ceiling) {
  const size_t n = x.size();
  const size_t ahead = static_cast<size_t>(rate * 0.003);
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) {
    const float a = std::fabs(x[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0f;
  }
  // The lowest need within the next `ahead` samples, by a sliding minimum.
  std::vector<float> lowest(n);
  std::deque<size_t> window;
  for (size_t i = n; i-- > 0;) {
    while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
    window.push_back(i);
    while (window.front() > i + ahead) window.pop_front();
    lowest[i] = need[window.front()];
  }
  const double release = std::exp(-1.0 / (rate * 0.08));
  const double attack = std::exp(-1.0 / (rate * 0.001));
  double gain = 1.0;
  for (size_t i = 0; i < n; ++i) {
    const double target = lowest[i];
    gain = target < gain ? target + (gain - target) * attack : target + (gain - target) * release;
    // The smoothing may lag behind a steep peak; never let a sample through.
    const double g = std::min(gain, static_cast<double>(need[i]));
    x[i] = static_cast<float>(x[i] * g);
  }
}


// A loop is limited in the middle of three passes, where the limiter's
// memory of the pass before and look-ahead into the next are those of play.
void LimitLoop(std::vector<float>& x, int rate, float ceiling) {
  const size_t n = x.size();
  std::vector<float> three;
  three.reserve(3 * n);
  for (int i = 0; i < 3; ++i) three.insert(three.end(), x.begin(), x.end());
  Limit(three, rate, ceiling);
  std::copy(three.begin() + static_cast<std::ptrdiff_t>(n), three.begin() + static_cast<std::ptrdiff_t>(2 * n), x.begin());
}

}  // namespace

double LevelLoudness(std::vector<float>& samples, int sampleRate, double targetDb, float ceiling,
                     bool loop) {
  const std::vector<float> original = samples;
  double gainDb = 0;
  double reached = MeasureLoudness(samples, sampleRate);
  if (reached <= -100.0) return reached;
  // The limiter takes a little loudness off; a few rounds make up for it.
  for (int round = 0; round < 6; ++round) {
    gainDb += targetDb - reached;
    samples = original;
    const float g = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : samples) s *= g;
    if (loop) {
      LimitLoop(samples, sampleRate, ceiling);
    } else {
      Limit(samples, sampleRate, ceiling);
    }
    reached = MeasureLoudness(samples, sampleRate);
    if (std::fabs(reached - targetDb) < 0.1) break;
  }
  return reached;
}

}  // namespace tovanic::audio
