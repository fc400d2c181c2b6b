#include "TTravaRegistro.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "TAbsQuery.h"
#include "TExceptionBancoDados.h"

bool TravarComEspera(const std::function<void()> &pTravar, int pEsperaMs)
{
    QElapsedTimer lRelogio;
    lRelogio.start();
    int lPausa = 10;
    for (;;) {
        try {
            pTravar();
            return true;
        } catch (const TExceptionBancoDados &E) {
            if (E.Tipo() != TTipoErroBanco::ConflitoAtualizacao && E.Tipo() != TTipoErroBanco::ConflitoBloqueio)
                throw;
        }
        const qint64 lResta = pEsperaMs - lRelogio.elapsed();
        if (lResta <= 0)
            return false;
        // The other workstation's billing or save usually ends within a few
        // hundred milliseconds: short pauses first.
        QThread::msleep(unsigned(std::min<qint64>(lPausa, lResta)));
        lPausa = std::min(lPausa * 2, 200);
    }
}

int TravarLinhas(TAbsTransaction *pTransaction, const QString &pSelect, const std::vector<Variant> &pValores,
                 int pEsperaMs)
{
    TAbsQuery q(pTransaction);
    q.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    q.SQL().SetText(pSelect);
    int lLinhas = 0;
    const bool lTravou = TravarComEspera(
        [&] {
            q.Close();
            for (size_t i = 0; i < pValores.size(); ++i)
                q.Params(int(i)).SetValue(pValores[i]);
            lLinhas = 0;
            for (q.Open(); !q.Eof(); q.Next())
                ++lLinhas;
            q.Close();
        },
        pEsperaMs);
    return lTravou ? lLinhas : -1;
}
