/*
 * Ties the guide set, the service calls, the returned guides and the linked printer into one
 * component. Inicializar must run before the guide set or a call is used, since the constructor
 * leaves those objects null. Enviar generates the guides, checks the batch size, hands over to the
 * service object and then prints what was confirmed. The schema and version methods translate
 * between layouts, service names and the configured version before they ask the base class.
 */
#include "dfe/gnre/TDOZuGNRE.h"

#include <QScopeGuard>
#include <QThread>

#include "dfe/gnre/GNREComum.h"
#include "dfe/gnre/TDOZuGNREGuiaClass.h"
#include "dfe/gnre/TGNREWebServices.h"
#include "dfe/gnre/TGuias.h"
#include "dfe/gnre/TGuiasRetorno.h"

TDOZuGNRE::TDOZuGNRE()
{
    // The default blocks the calling thread for the whole wait.
    Aguardar = [](quint32 AMilissegundos) { QThread::msleep(AMilissegundos); };
}

TDOZuGNRE::~TDOZuGNRE()
{
    // The printer is not owned and may live on, so its pointer back is cleared here or it would
    // dangle. A printer already linked to another component is left alone.
    if (FGNREGuia && FGNREGuia->FDOZuGNRE == this)
        FGNREGuia->FDOZuGNRE = nullptr;
    // The calls point at the guide set and the settings: they go first.
    FWebServices.reset();
    FGuias.reset();
    FGuiasRetorno.reset();
}

void TDOZuGNRE::Inicializar()
{
    // The base is set up first, as the objects made next all receive this component.
    TDOZuDFe::Inicializar();
    FGuias = std::make_unique<TGuias>(this);
    FWebServices = std::make_unique<DOZuGNRE::TWebServices>(this);
    FGuiasRetorno = std::make_unique<TGuiasRetorno>(this);
}

void TDOZuGNRE::SetStatus(TStatusDOZuGNRE stNewStatus)
{
    if (stNewStatus == FStatus)
        return;
    // Stored before the event fires, so a handler that reads Status sees the new value. A handler
    // setting the same status again ends at the test above.
    FStatus = stNewStatus;
    if (OnStatusChange)
        OnStatusChange();
}

void TDOZuGNRE::SetGNREGuia(TDOZuGNREGuiaClass *AValue)
{
    if (AValue == FGNREGuia.data())
        return;
    TDOZuGNREGuiaClass *anterior = FGNREGuia.data();
    // The new link is stored before SetDOZuGNRE is called. That method calls back only if GNREGuia
    // is not yet the printer, so this order stops the two setters from calling each other
    // endlessly.
    FGNREGuia = AValue;
    if (anterior && anterior->FDOZuGNRE == this)
        anterior->FDOZuGNRE = nullptr;
    if (AValue && AValue->FDOZuGNRE != this)
        AValue->SetDOZuGNRE(this);
}

bool TDOZuGNRE::CstatProcessado(int AValue)
{
    // 100 and 150 also pass CstatConfirmada; 110, 301, 302 and 303 count as processed but not as
    // confirmed.
    switch (AValue) {
    case 100: case 110: case 150: case 301: case 302: case 303:
        return true;
    default:
        return false;
    }
}

TSchemaGNRE TDOZuGNRE::IdentificaSchema(const QString &AXML)
{
    // A plain text search for the start of the tag: the XML is not parsed, and a text without it
    // gives schErro.
    return AXML.contains(QLatin1String("<infGNRE")) ? schGNRE : schErro;
}

QString TDOZuGNRE::NomeSchemaDoServico(const QString &NomeServico)
{
    bool ok = false;
    const TLayOutGNRE layout = ServicoParaLayoutGNRE(ok, NomeServico);
    // An unknown service name gives an empty text, not an exception.
    return ok ? SchemaGNREParaTexto(LayoutGNREParaSchema(layout)) : QString();
}

QString ArquivoSchemaGNRE(TSchemaGNRE ASchema)
{
    switch (ASchema) {
    case schGNRE:
        return QStringLiteral("lote_gnre");
    case schretGNRE:
        return QStringLiteral("lote_gnre_consulta");
    case schconsReciGNRE:
        return QStringLiteral("consulta_config_uf");
    default:
        return QString();
    }
}

// The official files are named after their messages ("lote_gnre_v1.00.xsd"), not after
// the schema families; and a message of one layout is never checked against the other's.
QString TDOZuGNRE::GerarNomeArqSchema(TLayOutGNRE ALayOut, double VersaoServico)
{
    bool ok = false;
    // The layout goes to its service name and back only to set ok; the returned layout is dropped.
    // A layout without a known service thus ends in an empty name.
    ServicoParaLayoutGNRE(ok, LayoutGNREParaServico(ALayOut));
    const QString nome = ArquivoSchemaGNRE(LayoutGNREParaSchema(ALayOut));
    if (!ok || nome.isEmpty())
        return QString();
    // Works on a copy so that the version asked for can be compared with what LocalizarSchema
    // leaves in it. Only an exact match is accepted: if 2.00 is asked for and 1.00 comes back, the
    // result is empty.
    double versao = VersaoServico;
    QString arquivo;
    LocalizarSchema(nome, versao, arquivo);
    if (versao != VersaoServico)
        return QString();
    return arquivo;
}

QString TDOZuGNRE::LerVersaoDeParams(TLayOutGNRE LayOutServico)
{
    const double v = TDOZuDFe::LerVersaoDeParams(GetNomeModeloDFe(), Configuracoes().WebServices().UF(),
                                                 Configuracoes().WebServices().Ambiente(),
                                                 LayoutGNREParaServico(LayOutServico),
                                                 VersaoGNREParaNumero(Configuracoes().Geral().VersaoDF()));
    return GNRE::VersaoComPonto(v);
}

void TDOZuGNRE::LerServicoDeParams(TLayOutGNRE LayOutServico, double &Versao, QString &URL)
{
    // The caller's Versao is overwritten: the lookup starts from the configured version, with an
    // empty URL.
    Versao = VersaoGNREParaNumero(Configuracoes().Geral().VersaoDF());
    URL.clear();
    TDOZuDFe::LerServicoDeParams(GetNomeModeloDFe(), Configuracoes().WebServices().UF(),
                                 Configuracoes().WebServices().Ambiente(), LayoutGNREParaServico(LayOutServico), Versao,
                                 URL);
}

void TDOZuGNRE::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                            const QStringList *sCC, const QStringList *Anexos, const QByteArray *StreamGNRE,
                            const QString &NomeArq, const QStringList *sReplyTo, const QStringList *sBCC)
{
    SetStatus(stGNREEmail);
    // Goes back to idle on every way out, also when sending throws.
    const auto volta = qScopeGuard([this] { SetStatus(stGNREIdle); });
    TDOZuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamGNRE, NomeArq, sReplyTo, sBCC);
}

bool TDOZuGNRE::Enviar(bool Imprimir)
{
    FGuias->GerarGNRE();
    if (FGuias->Count() < 1)
        GerarException(QStringLiteral("ERRO: Nenhuma GNRE adicionada ao Lote"));
    // 50 guides pass, 51 are refused. The count is taken after GerarGNRE and before anything is
    // sent.
    if (FGuias->Count() > 50)
        GerarException(QStringLiteral("ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. "
                                      "Quantidade atual: %1")
                           .arg(FGuias->Count()));
    const bool r = FWebServices->Envia();
    // Each guide is judged by its own Confirmada, so in a mixed batch only the confirmed ones are
    // printed. Without a linked printer Imprimir has no effect.
    if (FGNREGuia && Imprimir)
        for (int i = 0; i < FGuias->Count(); ++i)
            if (FGuias->Items(i).Confirmada())
                FGuias->Items(i).Imprimir();
    return r;
}

bool TDOZuGNRE::ConsultarResultadoLote(const QString &ANumRecibo)
{
    return FWebServices->ConsultaResultadoLote(ANumRecibo);
}
