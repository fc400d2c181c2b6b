/*
 * Supplies the statement and the display format for a short list of an employee's clock days.
 * RetornaSQL serves twice: the base class calls it at construction to learn the columns, and again
 * on the worker for each load, so a user set later counts from the next load on.
 */
#include "principal/uTOtr_AtualizacaoApuracaoFuncionario.h"

#include <cmath>

#include "TAbsMemDataSet.h"
#include "TField.h"

void TOtr_AtualizacaoApuracaoFuncionario::AfterConstruction()
{
    // Must come first: it creates FDataSet and the fields that Campo looks up.
    TOtr_AtualizacaoItem::AfterConstruction();
    Campo(QStringLiteral("DIA"))->SetAlignment(taLeftJustify);
    Campo(QStringLiteral("BATIDAS"))->SetAlignment(taLeftJustify);
    TField *lHoras = Campo(QStringLiteral("HORA_TRABALHADAS"));
    lHoras->SetAlignment(taRightJustify);
    lHoras->OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TextoHorasTrabalhadas(Sender->AsDateTime());
    };
}

QString TOtr_AtualizacaoApuracaoFuncionario::RetornaSQL()
{
    QString lBatidas;
    QString lJuncoes;
    for (int n = 1; n <= 12; ++n) {
        // In SQL a null operand makes the whole concatenation null, so COALESCE drops the
        // separator together with the missing time. Punches at 8:05 and 12:00 give "8:05 - 12:00".
        const QString bt = QStringLiteral("BT%1").arg(n);
        // A missing punch adds nothing; every punch after the first keeps its separator.
        lBatidas += QStringLiteral("%1COALESCE(%2EXTRACT(HOUR FROM %3.HORA) || ':' || LPAD(EXTRACT(MINUTE FROM %3.HORA), 2, '0'), '')")
                        .arg(n > 1 ? QStringLiteral(" ||\r       ") : QString(),
                             n > 1 ? QStringLiteral("' - ' || ") : QString(), bt);
        lJuncoes += QStringLiteral("left join REPN_BATIDA %1 on ((%1.ID = ApFD.FK_REPN_BATIDA_%2) and (%1.STATUS in (0, 1)))\r")
                        .arg(bt)
                        .arg(n);
    }
    // The two-argument call fills %1 and %2 in one pass, which leaves %3 for the user's ID.
    return QStringLiteral("select\r"
                          "  EXTRACT(DAY FROM ApFD.DIA) DIA,\r"
                          "  (%1) BATIDAS,\r"
                          "  ApFD.HORA_TRABALHADAS\r"
                          "from REPN_APURACAO_FUNCIONARIO_DIA ApFD\r"
                          "inner join REPN_APURACAO_FUNCIONARIO ApF on (ApF.ID = ApFD.FK_REPN_APURACAO_FUNC)\r"
                          "%2"
                          "where (ApF.FK_FUNCIONARIO = (select U.FK_FUNCIONARIO from SYS_USUARIO U where U.ID = %3))\r"
                          "  and (ApFD.DIA between cast(dateadd(-4 day to current_date) as date) and current_date)\r"
                          "ORDER BY ApFD.DIA DESC")
        .arg(lBatidas, lJuncoes)
        .arg(FUsuario.load());
}

QString TOtr_AtualizacaoApuracaoFuncionario::TextoHorasTrabalhadas(double pDias)
{
    const double lDias = std::floor(pDias);
    // Rounding to whole seconds absorbs the error of the day fraction. For 0.34375 days this gives
    // 29700 seconds, hence "8:15:00"; a fraction that rounds up to 86400 simply counts as 24 more
    // hours.
    qint64 lSegundos = qRound64((pDias - lDias) * 86400.0);
    const qint64 lHoras = qint64(lDias) * 24 + lSegundos / 3600;
    lSegundos %= 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(lHoras)
        .arg(lSegundos / 60, 2, 10, QLatin1Char('0'))
        .arg(lSegundos % 60, 2, 10, QLatin1Char('0'));
}
