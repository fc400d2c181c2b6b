#pragma once
#include <QPointer>

#include <functional>
#include <memory>

#include "DOZuDFe.h"
#include "dfe/gnre/DOZuGNREConversao.h"
#include "dfe/gnre/TConfiguracoesGNRE.h"
#include "dfe/gnre/TDOZuGNREGuiaClass.h"

class TGuias;
class TGuiasRetorno;
namespace DOZuGNRE {
class TWebServices;
}

// The guide set's own exception.
class EDOZuGNREException : public EDOZuDFeException {
public:
    using EDOZuDFeException::EDOZuDFeException;
};

// The component through which the program issues GNRE guides: its settings, the guides of
// the next batch, the national GNRE services, the returned guides and the linked guide
// printer. Created through TDOZuDFe::Create<TDOZuGNRE>().
class TDOZuGNRE : public TDOZuDFe {
public:
    TDOZuGNRE();
    ~TDOZuGNRE() override;

    TConfiguracoesGNRE &Configuracoes() const
    {
        return static_cast<TConfiguracoesGNRE &>(TDOZuDFe::Configuracoes());
    }
    TGuias &Guias() const { return *FGuias; }
    TGuiasRetorno &GuiasRetorno() const { return *FGuiasRetorno; }
    DOZuGNRE::TWebServices &WebServices() const { return *FWebServices; }

    TDOZuGNREGuiaClass *GNREGuia() const { return FGNREGuia.data(); }
    // Links both ways; the printer linked before forgets this component.
    void SetGNREGuia(TDOZuGNREGuiaClass *AValue);

    TStatusDOZuGNRE Status() const { return FStatus; }
    // A change fires OnStatusChange.
    void SetStatus(TStatusDOZuGNRE stNewStatus);

    // The waits of the result query and the pauses between its tries: a sleep by default;
    // tests take no time and a screen can keep its event loop running.
    std::function<void(quint32 AMilissegundos)> Aguardar;

    // Sends the whole guide set as one batch and fetches its result. True, or an
    // exception (unless the log handler took it).
    bool Enviar(bool Imprimir = false);
    bool ConsultarResultadoLote(const QString &ANumRecibo);

    static TSchemaGNRE IdentificaSchema(const QString &AXML);
    // The official schema file of a service's messages, best version not above
    // VersaoServico; empty when none applies.
    QString GerarNomeArqSchema(TLayOutGNRE ALayOut, double VersaoServico);
    QString LerVersaoDeParams(TLayOutGNRE LayOutServico);
    void LerServicoDeParams(TLayOutGNRE LayOutServico, double &Versao, QString &URL);
    using TDOZuDFe::LerServicoDeParams;
    using TDOZuDFe::LerVersaoDeParams;
    static bool CstatConfirmada(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatProcessado(int AValue);

    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem = nullptr,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QByteArray *StreamGNRE = nullptr, const QString &NomeArq = QString(),
                     const QStringList *sReplyTo = nullptr, const QStringList *sBCC = nullptr);

    QString GetNomeModeloDFe() override { return QStringLiteral("GNRE"); }
    QString GetNameSpaceURI() override { return QString::fromLatin1(kNameSpaceGNRE); }
    QString NomeSchemaDoServico(const QString &NomeServico) override;

protected:
    void Inicializar() override;
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return TConfiguracoesGNRE::Create(this); }

private:
    friend class TDOZuGNREGuiaClass;

    std::unique_ptr<TGuias> FGuias;
    std::unique_ptr<DOZuGNRE::TWebServices> FWebServices;
    std::unique_ptr<TGuiasRetorno> FGuiasRetorno;
    QPointer<TDOZuGNREGuiaClass> FGNREGuia;
    TStatusDOZuGNRE FStatus = stGNREIdle;
};

// The official schema file stem of a schema family ("lote_gnre" for the batch).
QString ArquivoSchemaGNRE(TSchemaGNRE ASchema);
