#pragma once
#include <atomic>
#include "principal/uTOtr_AtualizacaoItem.h"

// The time-clock days of the last five calendar days of the employee linked to
// a system user, most recent first: day of the month, the punch times and the
// worked hours. Only reads; the time-clock processing writes these tables.
class TOtr_AtualizacaoApuracaoFuncionario : public TOtr_AtualizacaoItem {
public:
    using TOtr_AtualizacaoItem::TOtr_AtualizacaoItem;

    void AfterConstruction() override;
    QString RetornaSQL() override;

    qint32 Usuario() const { return FUsuario; }
    void SetUsuario(qint32 pValue) { FUsuario = pValue; }

    // Worked time in days as total hours ":" "nn:ss" (1.5 days is "36:00:00").
    static QString TextoHorasTrabalhadas(double pDias);

private:
    // Read by the worker while the GUI thread may set it.
    std::atomic<qint32> FUsuario{0};
};
