#pragma once

namespace test
{

/** From the kernel's account of this process, in MiB; 0 where the system gives none.

    The anonymous resident size (Pss_Anon) is what the system cannot drop without swapping: what malloc keeps and
    what is mapped for the process alone, but not the pages of its own files, such as the plug-in's code and pictures.
*/
double anonymousResidentMiB();

/** A line of the process's status, such as VmRSS (resident now) or VmHWM (the most it has been). */
double statusFigureMiB (const char* field);

} // namespace test
