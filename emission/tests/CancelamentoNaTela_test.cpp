// The screen's side of the cancellation tests (see CancelamentoNaTela.h); no test of its own.
#include "CancelamentoNaTela.h"

#include <QComboBox>
#include <QLineEdit>

#include "TDtSetTemp.h"
#include "emission/TSel_NotaFiscalCancelar.h"
#include "emission/forms/TfSel_NotaFiscalCancelar.h"

namespace CancelamentoNaTela {

namespace {

// Returns an empty text on success, not "<sem erro>", so that Importar can join it to the field's
// content.
template <class F>
QString Erro(F pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

}  // namespace

QString AbertaNaNota(qint32 pNota, int pModelo)
{
    TfSel_NotaFiscalCancelar f(nullptr);
    f.getNotaFiscalCancelar(pNota, pModelo);
    return QStringLiteral("%1:%2").arg(f.FNotaFiscalCancelar->DtSet()->RecordCount()).arg(
        f.FNotaFiscalCancelar->SelecionadoCount());
}

QString CancelarSemMarcar()
{
    // A new screen on which no invoice is loaded or ticked before the click.
    TfSel_NotaFiscalCancelar f(nullptr);
    return Erro([&] { f.Btn_CancelarNotaClick(); });
}

QString Justificar(const QString &pTexto)
{
    TfSel_NotaFiscalCancelarPopup p(nullptr);
    auto *e = qobject_cast<QLineEdit *>(p.Controle(QStringLiteral("Ed_Justificativa")));
    // The cast gives null both for a missing control and for one of another class; the text
    // returned then fails the caller's comparison instead of crashing.
    if (!e)
        return QStringLiteral("sem Ed_Justificativa");
    e->setText(pTexto);
    // The click handler is called directly, without ShowPopup, so no dialog waits for input. Any
    // result other than mrOk is reported as "<aberta>".
    p.Btn_ConfirmarClick();
    return p.ModalResult() == mrOk ? p.FJustificativa : QStringLiteral("<aberta>");
}

QString Importar(const QString &pArquivo, int pTipo)
{
    TfSel_NotaFiscalCancelar f(nullptr);
    auto *e = qobject_cast<QLineEdit *>(f.Controle(QStringLiteral("btnEd_XmlCanc")));
    auto *c = qobject_cast<QComboBox *>(f.Controle(QStringLiteral("CmbBox_TipoCanc")));
    if (!e || !c)
        return QStringLiteral("sem os controles");
    e->setText(pArquivo);
    c->setCurrentIndex(pTipo);
    const QString lErro = Erro([&] { f.btn_ConfCancXMLClick(); });
    // The field is read after the import, so a run without error that empties it gives just "|".
    return lErro + QStringLiteral("|") + e->text();
}

}  // namespace CancelamentoNaTela
