/*
 * Registers after-scroll listeners and calls them in the order they were added; an exception from
 * one is swallowed so the next ones still run.
 */
#include "TAbsDataSetPaginado.h"

void TAbsDataSetPaginado::AddAfterScrollListener(TDataSetNotifyEvent pAfterScroll)
{
    if (pAfterScroll)
        FAfterScrollListener.push_back(std::move(pAfterScroll));
}

void TAbsDataSetPaginado::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    if (Loading())
        return;  // pages being appended must not drive the screens
    for (size_t i = 0; i < FAfterScrollListener.size(); ++i) {
        try {
            FAfterScrollListener[i](this);
        } catch (...) {
        }
    }
}
