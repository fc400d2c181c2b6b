// The dialog's side of the key-entry tests (see DigitacaoXMLNaTela.h); no test of its own.
#include "DigitacaoXMLNaTela.h"

#include <QLineEdit>
#include <QTest>

#include "emission/forms/TfMov_NotaFiscalDigitacaoXML.h"

namespace DigitacaoXMLNaTela {

// A field the dialog lacks is reported as "sem " and its name through the same result as an error,
// so a test expecting success fails with the reason in sight.
QString Digitar(TMov_NotaFiscal *pNota, const char *pChave, const char *pProtocolo, const char *pData)
{
    TfMov_NotaFiscalDigitacaoXML f(nullptr, pNota);
    f.FormShow();
    for (const auto &[lNome, lTexto] : {std::pair{"DBEd_ChaveAceso", pChave}, std::pair{"DBEd_Protocolo", pProtocolo},
                                        std::pair{"DBEd_DataHora", pData}}) {
        auto *e = f.findChild<QLineEdit *>(QLatin1String(lNome));
        if (!e)
            return QStringLiteral("sem ") + QLatin1String(lNome);
        e->setFocus();
        e->clear();
        e->insert(QString::fromUtf8(lTexto));
        e->clearFocus();
    }
    // Only Btn_ConcluirClick is covered; an exception raised while opening or filling the dialog
    // goes on to the test.
    try {
        f.Btn_ConcluirClick();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString Aberto(TMov_NotaFiscal *pNota)
{
    TfMov_NotaFiscalDigitacaoXML f(nullptr, pNota);
    f.FormShow();
    auto *p = f.findChild<QLineEdit *>(QStringLiteral("DBEd_Protocolo"));
    // A missing protocol field reads as empty text, the same as an empty one.
    return f.DBEd_ChaveAceso->text() + QLatin1Char('|') + (p ? p->text() : QString());
}

QString ChaveTeclada(TMov_NotaFiscal *pNota, const QString &pTexto)
{
    TfMov_NotaFiscalDigitacaoXML f(nullptr, pNota);
    f.FormShow();
    f.DBEd_ChaveAceso->setFocus();
    // Real key events go through the field's own filtering, so the text returned can differ from
    // pTexto.
    QTest::keyClicks(f.DBEd_ChaveAceso, pTexto);
    return f.DBEd_ChaveAceso->text();
}

}  // namespace DigitacaoXMLNaTela
