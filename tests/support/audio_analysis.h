// Measurements on rendered audio for the sound tests (pitch, loudness, one side of a stereo
// buffer), and a WAV writer for listening to what a test rendered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testenv {

constexpr double RATE_44K = 44100.0;

// One side (0 left, 1 right) of interleaved 16-bit stereo, as doubles.
std::vector<double> side_of(const std::vector<std::int16_t>& stereo, int side);

// The samples from `first` to the end (skips a settling time).
std::vector<double> tail_of(const std::vector<double>& samples, std::size_t first);

// The mean (DC part) of the samples; 0 for none.
double mean_of(const std::vector<double>& samples);

// Root-mean-square of the samples with their mean removed.
double rms(const std::vector<double>& samples);

// rms() in dB relative to a 16-bit full scale (32768); -200 for silence.
double rms_db(const std::vector<double>& samples);

// rms_db() of the change from sample to sample: what is heard, without the slow fall of an
// output's DC blocker after a note (a 440 Hz square wave lies about 11 dB below its rms_db()).
double change_db(const std::vector<double>& samples);

// Largest minus smallest sample; 0 for none.
double peak_to_peak(const std::vector<double>& samples);

// Fundamental frequency in Hz from the rising zero crossings of the mean-removed signal,
// interpolated between samples; suits square, pulse and sine waves. 0 with fewer than two.
double measure_pitch(const std::vector<double>& samples, double sample_rate = RATE_44K);

// Fundamental frequency in Hz from the strongest autocorrelation peak between `min_hz` and
// `max_hz`, interpolated; suits waves with several crossings per period. 0 when none is found.
double measure_pitch_autocorrelation(const std::vector<double>& samples, double min_hz,
                                     double max_hz, double sample_rate = RATE_44K);

// Number of rising zero crossings of the mean-removed signal.
std::size_t rising_crossings(const std::vector<double>& samples);

// Index of the first sample whose magnitude reaches `fraction` of the largest magnitude (where a
// note starts out of silence); samples.size() for none or silence.
std::size_t onset_of(const std::vector<double>& samples, double fraction = 0.25);

// Where each note starts out of silence, in ms at 44,100 Hz: in the first 1 ms window whose rms
// sample-to-sample change reaches `loud` after 30 windows below a third of it (or after those
// and one window between, where the note starts at its end), the first sample changing by that
// third. Measured on the change, so an output's constant or slowly settling
// offset is silence; a 440 Hz sine's change has an rms of 1/23 of its amplitude.
std::vector<double> note_onsets_ms(const std::vector<double>& samples, double loud);

// Where heard onsets part from their score (the notes' times, ms): a count other than the
// score's, or a note that follows the one before it sooner than the score says (by more than
// `tolerance_ms`). A player that falls behind on a busy machine moves the song from there on
// later as a whole, so a gap may grow; a note early, or late alone (its next gap short), may
// not. Empty when the onsets keep to the score.
std::string onsets_off_score(const std::vector<double>& onsets, const std::vector<double>& score,
                             double tolerance_ms);

// Power spectrum in dB (relative to a full-scale sine) of the first power-of-two samples, under
// a Blackman-Harris window: bin k is k x sample_rate / N Hz, for k = 0..N/2. Empty below 64.
std::vector<double> spectrum_db(const std::vector<double>& samples);

// Frequencies in Hz of the spectrum's peaks from `min_hz` to `max_hz` that come within
// `range_db` of the strongest, strongest first: the samples under a Hann window, zero-padded to
// 32,768 points and each peak interpolated, so two parts of a mix keep their own pitches where
// an autocorrelation would find one between them. Empty for silence.
std::vector<double> spectral_peaks_hz(const std::vector<double>& samples, double min_hz,
                                      double max_hz, double range_db,
                                      double sample_rate = RATE_44K);

// Mean power in dB of the spectrum's bins from `low_hz` to `high_hz` (`bins` = spectrum_db()
// of samples at `sample_rate`); -200 when the band holds no bin.
double band_db(const std::vector<double>& bins, double low_hz, double high_hz,
               double sample_rate = RATE_44K);

// How far in dB the strongest partial that is neither a harmonic of `fundamental_hz` nor near
// 0 Hz (below 100 Hz) lies below the fundamental: the alias floor of a periodic wave.
double alias_floor_db(const std::vector<double>& samples, double fundamental_hz,
                      double sample_rate = RATE_44K);

// A RIFF WAV file of 16-bit PCM (interleaved, `channels` channels) as bytes.
std::string wav_bytes(const std::vector<std::int16_t>& samples, int channels, int rate);

// Writes wav_bytes() to a file, creating its folder; false on failure.
bool write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
               int channels, int rate);

} // namespace testenv
