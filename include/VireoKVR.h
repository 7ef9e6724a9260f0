/*
 * VireoKVR: reads a credit deal from XML, simulates correlated defaults and writes the default, recovery
 * and loss rates of each rating level.
 *
 * Files. Every function takes three pointers to zero-terminated UTF-8 strings, which it does not change.
 * They are joined as they stand, so `dir` is empty or ends with "/":
 *
 *     dir + inputName + ".xml"     the deal
 *     dir + outputName + ".xml"    the deal with its results; replaced in one step, and may be the input
 *     dir + "aResult.csv"          a summary of the risk measures; each run appends to it
 *
 * The working directory. The schema and the reference data are read from "../StaticData". The log is
 * "VireoKVR_New.log"; each call starts it afresh, and a failed call says there what went wrong. The
 * environment variable VKVR_LOGGING may be ENABLE_DEBUG, ENABLE_TRACE or DISABLE_ALL.
 *
 * One call at a time. The functions share process-wide state without locks, so a call must have returned
 * before the next begins, on whatever thread.
 *
 * Settings carry over. A run parameter that a deal leaves out keeps the value that an earlier call in the
 * process gave it, even if the library was unloaded in between; and once a deal has asked for the default
 * timing, every later simulation reports it.
 *
 * A deal's "PathDwellcore" names the folder of a program that will be run, a relative one seen from the
 * working directory. Run only deals you trust.
 */
#ifndef VIREOKVR_H
#define VIREOKVR_H

#include <stdbool.h>

#if defined(__GNUC__)
#define VKVR_API __attribute__((visibility("default")))
#else
#define VKVR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Receives the percentage of trials done; a value may come twice, and 100 need not come at all. It is called
 * on the simulation's threads, never on two at once. Returning false cancels the simulation: the results of
 * the trials done so far are written, with nothing to mark them as partial, and the run counts as a success.
 * A null callback means no reports.
 */
typedef bool (*VKVR_ProgressCallback)(int percent);

/*
 * Validates the deal, writes its portfolio statistics, simulates it and writes the risk measures. True when
 * the output and the summary were both written. A deal that is refused changes neither.
 */
VKVR_API bool VKVR_RunSimulation(char** dir, char** inputName, char** outputName,
                                 VKVR_ProgressCallback progress);

/*
 * The same without the simulation: `progress` is never called, and the summary is created but gains nothing.
 * The outcome shows only in the log and in the files.
 */
VKVR_API void VKVR_CalculateStats(char** dir, char** inputName, char** outputName,
                                  VKVR_ProgressCallback progress);

/* VKVR_RunSimulation with the project-finance reference data, and without a result. */
VKVR_API void VKVRPF_RunSimulation(char** dir, char** inputName, char** outputName,
                                   VKVR_ProgressCallback progress);

/* VKVR_CalculateStats with the project-finance reference data. */
VKVR_API void VKVRPF_CalculateStats(char** dir, char** inputName, char** outputName,
                                    VKVR_ProgressCallback progress);

/*
 * Restates a corporate deal's default rates over a grid of weighted-average rating factors (`warfs`, 25 to
 * 50), and its recovery rates over a grid of weighted-average recovery rates (`warrs`, 0 to 1). Values
 * outside those ranges are passed over. Where a count is 0 or less the array is not read, and the grid comes
 * from the deal's "InterpPara".
 *
 * With `runFirst` the deal is first simulated as by VKVR_RunSimulation; without, the input must be the output
 * of a simulation. True when the output was written with every table that was due.
 */
VKVR_API bool VKVR_InterpolateResults(char** dir, char** inputName, char** outputName, bool runFirst,
                                      const double* warfs, int warfCount, const double* warrs, int warrCount,
                                      VKVR_ProgressCallback progress);

#ifdef __cplusplus
}
#endif

#endif
