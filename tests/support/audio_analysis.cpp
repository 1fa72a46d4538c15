// Measurements on rendered audio for the sound tests, and the WAV writer.
#include "support/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <functional>
#include <numeric>

namespace testenv {

std::vector<double> side_of(const std::vector<std::int16_t>& stereo, int side)
{
    std::vector<double> out;
    out.reserve(stereo.size() / 2);
    for (std::size_t i = static_cast<std::size_t>(side); i < stereo.size(); i += 2)
        out.push_back(stereo[i]);
    return out;
}

std::vector<double> tail_of(const std::vector<double>& samples, std::size_t first)
{
    if (first >= samples.size())
        return {};
    return {samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end()};
}

double mean_of(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0.0;
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

double rms(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0.0;
    const double mean = mean_of(samples);
    double sum = 0.0;
    for (double s : samples)
        sum += (s - mean) * (s - mean);
    return std::sqrt(sum / samples.size());
}

double rms_db(const std::vector<double>& samples)
{
    const double r = rms(samples);
    return r > 0.0 ? 20.0 * std::log10(r / 32768.0) : -200.0;
}

double change_db(const std::vector<double>& samples)
{
    std::vector<double> change;
    for (std::size_t i = 1; i < samples.size(); ++i)
        change.push_back(samples[i] - samples[i - 1]);
    return rms_db(change);
}

std::vector<double> note_onsets_ms(const std::vector<double>& samples, double loud)
{
    constexpr std::size_t WINDOW = 44;        // 1 ms
    constexpr std::size_t QUIET_WINDOWS = 30; // 30 ms
    std::vector<double> onsets;
    std::size_t quiet = 0;
    // A note that starts at the end of a window leaves that window neither quiet nor loud: the
    // quiet run before it counts then.
    std::size_t quiet_before = 0;
    bool was_loud = false;
    for (std::size_t at = 1; at + WINDOW <= samples.size(); at += WINDOW) {
        double power = 0;
        for (std::size_t i = at; i < at + WINDOW; ++i)
            power += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
        const double change = std::sqrt(power / WINDOW);
        const bool is_loud = change >= loud;
        if (is_loud && !was_loud && (quiet >= QUIET_WINDOWS || quiet_before >= QUIET_WINDOWS)) {
            // The note's first sample within the window, or the one before.
            std::size_t first = quiet >= QUIET_WINDOWS ? at : at - WINDOW;
            while (std::abs(samples[first] - samples[first - 1]) < loud / 3)
                ++first;
            onsets.push_back(double(first) * 1000.0 / RATE_44K);
        }
        quiet_before = quiet;
        quiet = change < loud / 3 ? quiet + 1 : 0;
        was_loud = is_loud;
    }
    return onsets;
}

double peak_to_peak(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0.0;
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    return *hi - *lo;
}

namespace {
// Positions (in samples, fractional) of the rising zero crossings of the mean-removed signal.
std::vector<double> crossing_positions(const std::vector<double>& samples)
{
    std::vector<double> at;
    const double mean = mean_of(samples);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double a = samples[i - 1] - mean;
        const double b = samples[i] - mean;
        if (a < 0.0 && b >= 0.0)
            at.push_back(static_cast<double>(i - 1) + (-a / (b - a)));
    }
    return at;
}
} // namespace

std::size_t rising_crossings(const std::vector<double>& samples)
{
    return crossing_positions(samples).size();
}

double measure_pitch(const std::vector<double>& samples, double sample_rate)
{
    const auto at = crossing_positions(samples);
    if (at.size() < 2)
        return 0.0;
    return (at.size() - 1) * sample_rate / (at.back() - at.front());
}

double measure_pitch_autocorrelation(const std::vector<double>& samples, double min_hz,
                                     double max_hz, double sample_rate)
{
    const auto min_lag = static_cast<std::size_t>(std::max(1.0, sample_rate / max_hz));
    const auto max_lag = static_cast<std::size_t>(sample_rate / min_hz) + 1;
    if (samples.size() < max_lag * 2 + 2)
        return 0.0;
    const double mean = mean_of(samples);
    const std::size_t n = samples.size() - max_lag - 1;
    auto correlation = [&](std::size_t lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += (samples[i] - mean) * (samples[i + lag] - mean);
        return sum;
    };
    std::vector<double> c(max_lag + 2, 0.0);
    for (std::size_t lag = min_lag - 1; lag <= max_lag + 1; ++lag)
        c[lag] = correlation(lag);
    // The first peak that comes close to the best one, so a multiple of the period is not taken.
    const double best = *std::max_element(c.begin() + min_lag, c.begin() + max_lag + 1);
    if (best <= 0.0)
        return 0.0;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
        if (c[lag] >= 0.9 * best && c[lag] >= c[lag - 1] && c[lag] >= c[lag + 1]) {
            const double denom = c[lag - 1] - 2 * c[lag] + c[lag + 1];
            const double shift = denom != 0.0 ? 0.5 * (c[lag - 1] - c[lag + 1]) / denom : 0.0;
            return sample_rate / (lag + shift);
        }
    }
    return 0.0;
}

std::size_t onset_of(const std::vector<double>& samples, double fraction)
{
    double largest = 0.0;
    for (double s : samples)
        largest = std::max(largest, std::abs(s));
    if (largest == 0.0)
        return samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) >= fraction * largest)
            return i;
    return samples.size();
}

namespace {

// In-place radix-2 FFT of a power-of-two length.
void fft(std::vector<std::complex<double>>& x)
{
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> a = x[i + k];
                const std::complex<double> b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
                w *= turn;
            }
        }
    }
}

// Where the peak at bin k with levels a, b, c at k - 1, k, k + 1 lies between the bins (a
// parabola through the three).
double peak_bin(double a, double b, double c, std::size_t k)
{
    const double denom = a - 2.0 * b + c;
    return static_cast<double>(k) + (denom != 0.0 ? 0.5 * (a - c) / denom : 0.0);
}
} // namespace

std::vector<double> spectrum_db(const std::vector<double>& samples)
{
    std::size_t n = 1;
    while (n * 2 <= samples.size())
        n *= 2;
    if (n < 64)
        return {};
    std::vector<std::complex<double>> x(n);
    double window_sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        const double w =
            0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        window_sum += w;
        x[i] = samples[i] * w;
    }
    fft(x);
    std::vector<double> bins(n / 2 + 1);
    for (std::size_t k = 0; k < bins.size(); ++k) {
        // A full-scale sine gives 0 dB at its bin.
        const double amplitude = 2.0 * std::abs(x[k]) / window_sum / 32768.0;
        bins[k] = amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -400.0;
    }
    return bins;
}

std::vector<double> spectral_peaks_hz(const std::vector<double>& samples, double min_hz,
                                      double max_hz, double range_db, double sample_rate)
{
    constexpr std::size_t N = 32768;
    const std::size_t count = std::min(samples.size(), N);
    if (count < 2)
        return {};
    const double mean = mean_of(samples);
    std::vector<std::complex<double>> x(N);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(count - 1);
        x[i] = (samples[i] - mean) * (0.5 - 0.5 * std::cos(t));
    }
    fft(x);
    const double bin_hz = sample_rate / static_cast<double>(N);
    const auto low = static_cast<std::size_t>(std::max(1.0, std::floor(min_hz / bin_hz)));
    const auto high = std::min(N / 2 - 1, static_cast<std::size_t>(std::ceil(max_hz / bin_hz)));
    if (low >= high)
        return {};
    std::vector<double> db(high + 2);
    for (std::size_t k = low - 1; k <= high + 1; ++k)
        db[k] = 20.0 * std::log10(std::abs(x[k]) + 1e-12);
    const double strongest = *std::max_element(db.begin() + long(low), db.begin() + long(high) + 1);
    if (strongest < -100.0)
        return {};
    std::vector<std::pair<double, double>> peaks; // level, Hz
    for (std::size_t k = low; k <= high; ++k) {
        if (db[k] < strongest - range_db || db[k] <= db[k - 1] || db[k] < db[k + 1])
            continue;
        peaks.emplace_back(db[k], peak_bin(db[k - 1], db[k], db[k + 1], k) * bin_hz);
    }
    std::sort(peaks.begin(), peaks.end(), std::greater<>());
    std::vector<double> hz;
    for (const auto& [level, f] : peaks)
        hz.push_back(f);
    return hz;
}

double band_db(const std::vector<double>& bins, double low_hz, double high_hz, double sample_rate)
{
    if (bins.size() < 2)
        return -200.0;
    const double hz_per_bin = sample_rate / (2.0 * static_cast<double>(bins.size() - 1));
    double power = 0.0;
    int count = 0;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        const double hz = static_cast<double>(k) * hz_per_bin;
        if (hz >= low_hz && hz <= high_hz) {
            power += std::pow(10.0, bins[k] / 10.0);
            ++count;
        }
    }
    return count > 0 && power > 0.0 ? 10.0 * std::log10(power / count) : -200.0;
}

double alias_floor_db(const std::vector<double>& samples, double fundamental_hz, double sample_rate)
{
    const std::vector<double> bins = spectrum_db(samples);
    if (bins.size() < 3)
        return 0.0;
    const double hz_per_bin = sample_rate / (2.0 * static_cast<double>(bins.size() - 1));
    // The fundamental's own peak (within 2 % of the nominal pitch), interpolated between bins,
    // so that the high harmonics fall where they are rather than where the nominal pitch puts
    // them.
    std::size_t peak = 1;
    for (std::size_t k = 1; k + 1 < bins.size(); ++k) {
        const double hz = static_cast<double>(k) * hz_per_bin;
        if (std::abs(hz - fundamental_hz) <= 0.02 * fundamental_hz && bins[k] > bins[peak])
            peak = k;
    }
    const double b = bins[peak];
    const double f0 = peak_bin(bins[peak - 1], b, bins[peak + 1], peak) * hz_per_bin;
    // The window's main lobe is four bins wide on each side. Below 100 Hz lies what is left of
    // a DC blocker's settling, which is no partial.
    const double guard = 5.0 * hz_per_bin;
    constexpr double LOWEST_PARTIAL_HZ = 100.0;
    double strongest = -400.0;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        const double hz = static_cast<double>(k) * hz_per_bin;
        const double harmonic = std::round(hz / f0);
        if (std::abs(hz - harmonic * f0) > guard && hz > LOWEST_PARTIAL_HZ)
            strongest = std::max(strongest, bins[k]);
    }
    return b - strongest;
}

std::string wav_bytes(const std::vector<std::int16_t>& samples, int channels, int rate)
{
    std::string out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint32_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    put32(36 + data_size);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(static_cast<std::uint32_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint32_t>(channels * 2));
    put16(16);
    out += "data";
    put32(data_size);
    for (std::int16_t s : samples)
        put16(static_cast<std::uint16_t>(s));
    return out;
}

bool write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
               int channels, int rate)
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    const std::string bytes = wav_bytes(samples, channels, rate);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string onsets_off_score(const std::vector<double>& onsets, const std::vector<double>& score,
                             double tolerance_ms)
{
    std::string heard;
    for (double ms : onsets)
        heard += std::to_string(std::lround(ms)) + " ";
    if (onsets.size() != score.size())
        return "heard " + std::to_string(onsets.size()) + " notes of " +
               std::to_string(score.size()) + ": " + heard;
    for (std::size_t k = 1; k < onsets.size(); ++k) {
        const double gap = onsets[k] - onsets[k - 1];
        const double scored = score[k] - score[k - 1];
        if (gap < scored - tolerance_ms)
            return "note " + std::to_string(k) + " came " + std::to_string(std::lround(gap)) +
                   " ms after the one before, the score says " +
                   std::to_string(std::lround(scored)) + ": " + heard;
    }
    return "";
}

} // namespace testenv
