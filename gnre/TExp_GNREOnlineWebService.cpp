/*
 * Issues the GNRE guide of an invoice through the web service and keeps the result in
 * NOTA_FISCAL_GNRE. GerarGNRE first tries ReimprimirGNREExistente, which prints a stored result
 * and ends the work there; otherwise it loads the invoice, fills the guide, asks for the due and
 * payment dates, configures the service and starts it. A processed guide comes back through
 * OnProcessada, where Gravar stores its data and the XML files, and that row is what a later call
 * reprints. The service object is obtained from getInstance, so handlers placed on it have to be
 * taken off again.
 */
#include "gnre/TExp_GNREOnlineWebService.h"

#include <QFile>
#include <QScopeGuard>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "gnre/TGNRENota.h"
#include "gnre/TOtr_GNREWebService.h"
#include "gnre/TPortaOperadorGnre.h"
#include "uT_TipoComumException.h"

namespace {

QByteArray LerArquivo(const QString &pArquivo)
{
    // Throws when the file cannot be opened, so Gravar does not take a missing file for an empty
    // document.
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo ") + pArquivo);
    return f.readAll();
}

// The date box; a cancelled box ends the export quietly.
TDateTime PerguntarData(const QString &pPrompt, TDateTime pPadrao)
{
    const auto &lData = TPortaOperadorGnre::Instancia().Data;
    if (!lData)
        throw TExceptionValidacao(QStringLiteral("Não foi possível perguntar: ") + pPrompt);
    // The text goes in as the suggested date and comes back as the operator's answer.
    QString v = FormatDateTime(QStringLiteral("dd/mm/yyyy"), pPadrao);
    if (!lData(QStringLiteral("GNRE"), pPrompt, v))
        throw EAbort(QString());
    const QDate d = QDate::fromString(v.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // The year bounds are inclusive, 1900 and 2100 pass, and catch slips such as 0204, which QDate
    // accepts as a year.
    if (!d.isValid() || d.year() < 1900 || d.year() > 2100)
        throw TExceptionValidacao(QStringLiteral("Data inválida!\r\nFormato Data: DD/MM/AAAA"));
    return QDateToDateTime(d);
}

}  // namespace

TExp_GNREOnlineWebService::TExp_GNREOnlineWebService(TComponent *AOwner)
    : TComponent(AOwner), FGNREWebService(TOtr_GNREWebService::getInstance())
{
}

void TExp_GNREOnlineWebService::Configurar(qint32 pEmpresaID)
{
    TSysCfgEmpresaFiscalNFe *n = GSysCfg()->Empresa(pEmpresaID)->Fiscal()->NFe();
    // Homologation sets environment 2 and production sets 1. Production is refused while
    // HomologacaoOnly() holds, and the exception comes before this method has changed anything on
    // the service.
    if (n->Ambiente == ParImpAmb_Homologacao)
        FGNREWebService->FAmbiente = 2;
    else if (TPZ_Validacao::HomologacaoOnly())
        throw TExceptionValidacao(QString::fromUtf8(TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste));
    else
        FGNREWebService->FAmbiente = 1;
    FGNREWebService->FPastaXML = TOtr_DfeSetCfgDOZu::PastaOuDocumentos(n->RepositorioDiretorio);
    const QString lSchemas = TInstalacaoSefaz::Atual().PathSchemasGNRE;
    // An empty schema path keeps the folder the service already has.
    if (!lSchemas.isEmpty())
        FGNREWebService->FPastaXSD = lSchemas;
    FGNREWebService->setCertificado(pEmpresaID);
}

bool TExp_GNREOnlineWebService::ReimprimirGNREExistente(qint32 pNotaID, TExp_GNREOnlineTipo pTipo)
{
    // Looks for the newest answered row of this invoice and guide type, since a DIFAL guide must
    // not stand in for an FCP one. Printing waits until the transaction block is done.
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    QString lXml;
    NaTransacaoGnre(t.get(), [&] {
        TAbsQuery q(t.get());
        // The batch result is what makes a guide processed; a row without it is sent again.
        q.SQL().SetText(QStringLiteral("select first 1 ID, ON_PROTOCOLO_LOTE, ON_XML_LOTERETORNO from NOTA_FISCAL_GNRE "
                                       "where FK_NOTA_FISCAL = :FK_NOTA_FISCAL and TIPO = :TIPO "
                                       "and ON_XML_LOTERETORNO is not null order by ID desc"));
        q.ParamByName(QStringLiteral("FK_NOTA_FISCAL")).SetAsInteger(pNotaID);
        q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(int(pTipo));
        q.Open();
        if (!q.Eof())
            lXml = QString::fromUtf8(q.FieldByName(QStringLiteral("ON_XML_LOTERETORNO")).AsBytes());
        q.Close();
    });
    // No row and an empty result look the same here; both return false and let GerarGNRE request a
    // new guide.
    if (lXml.isEmpty())
        return false;
    FGNREWebService->Imprimir(lXml, false);
    return true;
}

qint32 TExp_GNREOnlineWebService::Gravar(qint32 pNotaID, TExp_GNREOnlineTipo pTipo, qint32 pEmpresaID,
                                         const TGNREResultado &pResultado)
{
    // GNREConsultaResult and GNREGuia must be set by the time this runs. The row takes the first
    // processed guide, matching the single guide GerarGNRE sends.
    const TGNREResultadoLoteRetorno &lLote = *pResultado.GNREConsultaResult;
    if (lLote.resultadoProcessado.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O retorno do lote da GNRE não traz a guia processada."));
    const TGNREResultadoProcessado &g = lLote.resultadoProcessado.first();
    const TGNREGuia &e = *pResultado.GNREGuia;
    // Read before the row is written: a missing file stores nothing.
    const QByteArray lEnvio = LerArquivo(e.cControleInterno_PathArquivo);
    const QByteArray lRetorno = LerArquivo(e.cControleInterno_PathArquivoRet);
    const QByteArray lLoteRetorno = LerArquivo(e.cControleInterno_PathArquivoLoteRet);
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransaction());
    qint32 lId = 0;
    NaTransacaoGnre(t.get(), [&] {
        // The ID is drawn first so the same number goes into the row and back to the caller.
        lId = b->GetAutoIncrement(QStringLiteral("GEN_NOTA_FISCAL_GNRE"), t.get());
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral(
            "insert into NOTA_FISCAL_GNRE (ID, FK_NOTA_FISCAL, TIPO, FK_EMPRESA, ON_UF_FAVORECIDA, ON_RECEITA, "
            "ON_RECEITA_DETALHAMENTO, ON_PRODUTO, ON_TIPO_DOC_ORIGEM, ON_DOC_ORIGEM, ON_CONVENIO, ON_PROTOCOLO_LOTE, "
            "ON_NUMERO_RECIBO, ON_INFORMACOES_COMPL, ON_DATA_VENCIMENTO, ON_DATA_LIMITE_PAGTO, ON_PERIODO_REFERENCIA, "
            "ON_MESANO_REFERENCIA, ON_PARCELA, ON_VALOR_PRINCIPAL, ON_ATUALIZACAO_MONETARIA, ON_JUROS, ON_MULTA, "
            "ON_REPRESENTACAO_NUMERICA, ON_CODIGO_BARRAS, ON_NRO_CONTROLE, ON_XML_ENVIO, ON_XML_RETORNO, "
            "ON_XML_LOTERETORNO) values (:ID, :FK_NOTA_FISCAL, :TIPO, :FK_EMPRESA, :ON_UF_FAVORECIDA, :ON_RECEITA, "
            ":ON_RECEITA_DETALHAMENTO, :ON_PRODUTO, :ON_TIPO_DOC_ORIGEM, :ON_DOC_ORIGEM, :ON_CONVENIO, "
            ":ON_PROTOCOLO_LOTE, :ON_NUMERO_RECIBO, :ON_INFORMACOES_COMPL, :ON_DATA_VENCIMENTO, :ON_DATA_LIMITE_PAGTO, "
            ":ON_PERIODO_REFERENCIA, :ON_MESANO_REFERENCIA, :ON_PARCELA, :ON_VALOR_PRINCIPAL, "
            ":ON_ATUALIZACAO_MONETARIA, :ON_JUROS, :ON_MULTA, :ON_REPRESENTACAO_NUMERICA, :ON_CODIGO_BARRAS, "
            ":ON_NRO_CONTROLE, :ON_XML_ENVIO, :ON_XML_RETORNO, :ON_XML_LOTERETORNO)"));
        const auto P = [&q](const char *n) -> TAbsParam & { return q.ParamByName(QLatin1String(n)); };
        P("ID").SetAsInteger(lId);
        P("FK_NOTA_FISCAL").SetAsInteger(pNotaID);
        P("TIPO").SetAsInteger(int(pTipo));
        P("FK_EMPRESA").SetAsInteger(pEmpresaID);
        // The guide's fields come from the authority's answer, except ON_RECEITA_DETALHAMENTO and
        // ON_TIPO_DOC_ORIGEM, which are read from the guide that was sent.
        P("ON_UF_FAVORECIDA").SetAsString(g.UFFavorecida);
        P("ON_RECEITA").SetAsString(g.CodigoReceita);
        P("ON_RECEITA_DETALHAMENTO").SetAsString(e.c25_detalhamentoReceita);
        P("ON_PRODUTO").SetAsString(g.Produto);
        P("ON_TIPO_DOC_ORIGEM").SetAsString(e.c28_tipoDocOrigem);
        P("ON_DOC_ORIGEM").SetAsString(g.NumDocOrigem);
        P("ON_CONVENIO").SetAsString(g.Convenio);
        P("ON_PROTOCOLO_LOTE").SetAsString(lLote.ProtocoloLote);
        P("ON_NUMERO_RECIBO").SetAsString(lLote.numeroRecibo);
        P("ON_INFORMACOES_COMPL").SetAsString(g.InformacoesCompl);
        // A zero date is stored as null, so a guide without a payment limit does not get the
        // calendar's day zero.
        const auto Data = [&P](const char *n, TDateTime d) {
            if (d != 0)
                P(n).SetAsDate(d);
            else
                P(n).Clear();
        };
        Data("ON_DATA_VENCIMENTO", g.DataVencimento);
        Data("ON_DATA_LIMITE_PAGTO", g.DataLimitePagto);
        P("ON_PERIODO_REFERENCIA").SetAsString(g.PeriodoReferencia);
        P("ON_MESANO_REFERENCIA").SetAsString(g.MesAnoReferencia);
        P("ON_PARCELA").SetAsInteger(g.Parcela);
        P("ON_VALOR_PRINCIPAL").SetAsCurrency(g.ValorPrincipal);
        P("ON_ATUALIZACAO_MONETARIA").SetAsCurrency(g.AtualizacaoMonetaria);
        P("ON_JUROS").SetAsCurrency(g.Juros);
        P("ON_MULTA").SetAsCurrency(g.Multa);
        P("ON_REPRESENTACAO_NUMERICA").SetAsString(g.RepresentacaoNumerica);
        P("ON_CODIGO_BARRAS").SetAsString(g.CodigoBarras);
        P("ON_NRO_CONTROLE").SetAsString(g.NroControle);
        // The three files are handed over as raw bytes; ON_XML_LOTERETORNO is the one
        // ReimprimirGNREExistente later decodes as UTF-8 and prints.
        P("ON_XML_ENVIO").SetAsBlob(lEnvio);
        P("ON_XML_RETORNO").SetAsBlob(lRetorno);
        P("ON_XML_LOTERETORNO").SetAsBlob(lLoteRetorno);
        q.ExecSQL();
    });
    return lId;
}

void TExp_GNREOnlineWebService::GerarGNRE(qint32 pNotaID, TExp_GNREOnlineTipo pTipo)
{
    // An invoice already answered for this type is printed from its stored result, without asking
    // for dates or sending a second guide.
    if (ReimprimirGNREExistente(pNotaID, pTipo))
        return;
    std::optional<TGNRENota> n;
    {
        // The block ends the transaction before the date boxes open, so it is not held while the
        // operator answers; n lives outside to survive it.
        std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        NaTransacaoGnre(t.get(), [&] { n = TGNRENota::Carregar(t.get(), pNotaID, true); });
    }
    if (!n)
        return;
    // Ties in with the ValorFECP step below: RJ's FCP already goes along with the other guides, so
    // a separate one would repeat it.
    if (pTipo == GnreExp_FCP && n->CAD_UF == QLatin1String("RJ"))
        throw TExceptionErroInterno(QStringLiteral("RJ não pode gerar essa guia!"));

    TGNREGuia g;
    g.c01_ufFavorecida = n->CAD_UF.left(2);
    g.c02_Receita = ReceitaTipoGNRE(pTipo);
    g.c27_tipoIdentificacaoEmitente = 1;
    g.c03_idContribuinteEmitente = TPZ_String::GetNumbersAndLetters(n->EMP_CNPJ);
    g.c04_docOrigem = QString::number(n->NRO_NOTA);
    // One amount per guide type, the last branch being the FCP: 30.00 in TOTAL_FCP_ST_VALOR and
    // 20.00 in TOTAL_PICMS_CP ask for 50.00.
    g.c06_valorPrincipal = pTipo == GnreExp_Normal  ? n->TOTAL_SUBS_TRIB_VALOR
                           : pTipo == GnreExp_Difal ? n->TOTAL_PICMS_ICMS_PAR_DEST
                                                    : n->TOTAL_FCP_ST_VALOR + n->TOTAL_PICMS_CP;
    // In Rio de Janeiro the FCP travels inside the ICMS-ST or DIFAL guide.
    if (n->CAD_UF == QLatin1String("RJ"))
        g.ValorFECP = n->TOTAL_FCP_ST_VALOR + n->TOTAL_PICMS_CP;
    g.c16_razaoSocialEmitente = n->EMP_RAZAO_SOCIAL.left(60);
    g.c17_inscricaoEstadualEmitente = n->EMP_IE;
    g.c18_enderecoEmitente = n->EMP_ENDERECO.trimmed();
    g.c19_municipioEmitente = n->EMP_COD_MUNICIPIO.mid(2, 5);
    g.c20_ufEnderecoEmitente = n->EMP_UF.left(2);
    g.c21_cepEmitente = TPZ_String::GetNumber(n->EMP_CEP).left(8);
    g.c22_telefoneEmitente = TPZ_String::GetNumber(n->EMP_FONE);
    const bool lJuridica = n->CAD_TIPO_PESSOA == QLatin1String("J");
    g.c34_tipoIdentificacaoDestinatario = lJuridica ? 1 : 2;
    g.c35_idContribuinteDestinatario = TPZ_String::GetNumbersAndLetters(n->CAD_CNPJ_CPF);
    // Filled for type "J" alone; for other customers the field keeps its default.
    if (lJuridica)
        g.c36_inscricaoEstadualDestinatario = TPZ_String::GetNumber(n->CAD_IE_RG);
    g.c37_razaoSocialDestinatario = n->CAD_RAZAO_SOCIAL.left(60);
    g.c38_municipioDestinatario = n->CAD_COD_MUNICIPIO.mid(2, 5);
    const QDate lEmissao = DateTimeToQDate(n->DATA_EMISSAO);
    g.c05_referencia.Mes = lEmissao.month();
    g.c05_referencia.Ano = lEmissao.year();
    g.c39_camposExtrasNFEChAsc = n->CHAVE_ACESSO;
    g.c42_identificadorGuia = QString::number(n->ID);
    // The boxes are chained: the issue date is offered as due date, and the due date just entered
    // is offered as payment date. Cancelling either throws EAbort before the service is
    // configured.
    g.c14_dataVencimento = PerguntarData(QStringLiteral("Data Vencimento"), n->DATA_EMISSAO);
    g.c33_dataPagamento = PerguntarData(QStringLiteral("Data Pgto"), g.c14_dataVencimento);

    TAbsProgressEvent lEvento;
    std::function<void()> lFechar;
    // The progress display is optional; without it lEvento and lFechar stay empty and the guard
    // has nothing to close. With it, the returned function is what closes the display.
    if (const auto &p = TPortaOperadorGnre::Instancia().Progresso)
        lFechar = p(QStringLiteral("GNRE - OnLine"), QStringLiteral("Preparando para gerar a GNRE"), lEvento);
    FGNREWebService->FOnProgress = lEvento;
    // OnProcessada captures pNotaID, pTipo and n by reference, so a handler left on the service
    // after this method returns would point at dead locals. The guard is set before Configurar can
    // throw, and runs on success and failure alike.
    const auto lLimpar = qScopeGuard([&] {
        FGNREWebService->FOnProgress = nullptr;
        FGNREWebService->OnProcessada = nullptr;
        if (lFechar)
            lFechar();
    });
    Configurar(n->FK_EMPRESA);
    // Stored the moment the authority issued it, in a transaction of its own.
    FGNREWebService->OnProcessada = [&](const TGNREResultado &r) { Gravar(pNotaID, pTipo, n->FK_EMPRESA, r); };
    // The handler has to be in place before this call, since it is what stores the result. The
    // guide is a local passed by address and lives until this method returns.
    FGNREWebService->ProcessarGNRE(&g, false);
}
