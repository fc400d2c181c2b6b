#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "fiscal/TPZ_Fiscal.h"
#include "notafiscal/uT_NotaFiscal.h"

class TAbsDataBase;
class QJsonDocument;

// What the contingency dialog shows and what the operator chose in it.
struct TEscolhaContingencia {
    qint32 NotaId = 0;
    qint32 NroNota = 0;
    QList<TNFEFormaEmissao> Formas;  // offered, in the dialog's order
    QString Mensagem;                // the status and the hints
    TNFEFormaEmissao Escolhida = NFEFrmEms_Normal;
};

// Whether an invoice can go out normally before it is sent: the workstation's internet, a
// recent SEFAZ status check, the form of the company's last issued invoice, the states that
// allow offline NFC-e, the vendor's word and finally the operator decide its form of issue,
// which is stored on the invoice (NFE_FORMA_EMISSAO, CONTIGENCIA_MOTIVO).
class TOtr_NotaFiscalNFEContigencia {
public:
    TOtr_NotaFiscalNFEContigencia() = delete;

    static void VerificaStatusNfe(qint32 pNotaID, TNotaFiscalModelo pModelo);
    // Switches an NFC-e to offline contingency at once, outside any caller's transaction.
    static void NfceContigenciaOffLine(qint32 pNotaID, const QString &pJustificativa, TAbsDataBase *pDB);

    // The states that allow offline NFC-e.
    static const QStringList &EstadosOffLine();
    // The forms the dialog offers for a model (24, 33) and the company's state.
    static QList<TNFEFormaEmissao> ModalidadesContingencia(int pModelo, const QString &pUF);

    // The operator's dialog, installed by the screens; true when the operator confirmed a
    // form. Without one the invoice goes on in the form it has.
    using TDialogo = std::function<bool(TEscolhaContingencia &pEscolha)>;
    static TDialogo &Dialogo();
    // The vendor's contingency word for a state; replaced by tests. The default asks the
    // vendor's utility service.
    using TFornecedor = std::function<bool(const QString &pUF, QJsonDocument &pResposta)>;
    static TFornecedor &Fornecedor();

    // Seconds a status check that found the service in operation stays good.
    static constexpr int kValidadeConsultaSegundos = 300;
};
