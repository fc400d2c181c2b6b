/*
 * Decides, for one invoice and one kind of guide, how the guide is issued: through the web
 * service, by hand on a state's own site, or as an exported file with instructions for the GNRE
 * portal. VerificaERoda tries the three kinds in turn through Execute. Execute reads the invoice's
 * facts with LerNota, applies the checks that raise or stop quietly, and then picks the route from
 * the company's settings, the amounts and the customer's state. LerNota closes its transaction
 * before any message is shown or guide generated.
 */
#include "gnre/TOtr_GNREExportar.h"

#include <memory>

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "gnre/TExp_GNREOnline.h"
#include "gnre/TExp_GNREOnlineWebService.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// A hidden configuration key overrides the built-in address; a missing or blank value falls back
// to pPadrao, so an address can change without a new build.
QString Endereco(const char *pChave, const char *pPadrao)
{
    const QString v = GetConfiguracaoOculta(pChave).trimmed();
    return v.isEmpty() ? QString::fromLatin1(pPadrao) : v;
}

// The other fields mean something only when Achada is true. TipoPedido starts at -1 because 0 is a
// real order type, the sale.
struct TFatos {
    bool Achada = false;
    int Status = 0, Modelo = 0, TipoPedido = -1, Finalidade = 0;
    qint32 Id = 0, Empresa = 0;
    QString Nro, UfCliente, UfEmpresa;
    // Floating point is enough here, as these amounts are only compared with zero and never
    // printed or sent.
    double ST = 0, FCPST = 0, Difal = 0, FCPDifal = 0;
};

// Reads everything in a short transaction of its own and returns a copy, so nothing stays open
// while the operator reads a message. An unknown ID is not an error: Achada stays false.
TFatos LerNota(qint32 pNotaID)
{
    TFatos f;
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        // The addresses are left joined so that an invoice whose customer or company has no main
        // address is still found and goes through the checks in Execute, instead of looking like
        // an unknown ID.
        q.SQL().SetText(QStringLiteral(
            "select NT.ID, NT.FK_EMPRESA, NT.NRO_NOTA, NT.TOTAL_FCP_ST_VALOR, NT.TOTAL_SUBS_TRIB_VALOR, "
            "NT.OPERACAO_FINALIDADE, NT.TOTAL_PICMS_ICMS_PAR_DEST, NT.TOTAL_PICMS_CP, NT.STATUS, NT.MODELO_DOC_FISCAL, "
            "TP.TIPO as LKP_TP_TIPO, CliEd.UF as UF_CLIENTE, EmpEd.UF as UF_EMPRESA "
            "from NOTA_FISCAL NT inner join TIPO_PEDIDO TP on (TP.ID = NT.FK_TIPO_PEDIDO) "
            "inner join CADASTRO Cli on (Cli.ID = NT.FK_CADASTRO) "
            "left join CADASTRO_ENDERECO CliEd on (CliEd.FK_CADASTRO = Cli.ID and CliEd.TIPO_ENDERECO = 0) "
            "inner join CADASTRO Emp on (Emp.ID = NT.FK_EMPRESA) "
            "left join CADASTRO_ENDERECO EmpEd on (EmpEd.FK_CADASTRO = Emp.ID and EmpEd.TIPO_ENDERECO = 0) "
            "where NT.ID = :NOTA_ID"));
        q.ParamByName(QStringLiteral("NOTA_ID")).SetAsInteger(pNotaID);
        q.Open();
        if (!q.Eof()) {
            f.Achada = true;
            f.Id = q.FieldByName(QStringLiteral("ID")).AsInteger();
            f.Empresa = q.FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger();
            f.Nro = q.FieldByName(QStringLiteral("NRO_NOTA")).AsString();
            f.Status = q.FieldByName(QStringLiteral("STATUS")).AsInteger();
            f.Modelo = q.FieldByName(QStringLiteral("MODELO_DOC_FISCAL")).AsInteger();
            f.TipoPedido = q.FieldByName(QStringLiteral("LKP_TP_TIPO")).AsInteger();
            f.Finalidade = q.FieldByName(QStringLiteral("OPERACAO_FINALIDADE")).AsInteger();
            f.UfCliente = q.FieldByName(QStringLiteral("UF_CLIENTE")).AsString().trimmed();
            f.UfEmpresa = q.FieldByName(QStringLiteral("UF_EMPRESA")).AsString().trimmed();
            f.ST = q.FieldByName(QStringLiteral("TOTAL_SUBS_TRIB_VALOR")).AsFloat();
            f.FCPST = q.FieldByName(QStringLiteral("TOTAL_FCP_ST_VALOR")).AsFloat();
            f.Difal = q.FieldByName(QStringLiteral("TOTAL_PICMS_ICMS_PAR_DEST")).AsFloat();
            f.FCPDifal = q.FieldByName(QStringLiteral("TOTAL_PICMS_CP")).AsFloat();
        }
        q.Close();
        t->Commit();
    } catch (...) {
        // The query was declared inside the try block, so it is already destroyed when the
        // rollback runs.
        t->Rollback();
        throw;
    }
    return f;
}

}  // namespace

QString TOtr_GNREExportar::EnderecoES()
{
    return Endereco("GNRE_ENDERECO_ES", "https://internet.sefaz.es.gov.br/agenciavirtual/area_publica/e-dua/");
}

QString TOtr_GNREExportar::EnderecoSP()
{
    return Endereco("GNRE_ENDERECO_SP", "https://www4.fazenda.sp.gov.br/DareICMS/DareAvulso");
}

QString TOtr_GNREExportar::EnderecoPortal()
{
    return Endereco("GNRE_ENDERECO_PORTAL", "https://www.gnre.pe.gov.br");
}

// Each call reads the invoice afresh and its return value is ignored. An exception in one kind,
// such as an invoice not yet printed, ends the loop and the later kinds are not tried.
void TOtr_GNREExportar::VerificaERoda(qint32 pNotaID)
{
    for (TExp_GNREOnlineTipo t : {GnreExp_Normal, GnreExp_Difal, GnreExp_FCP})
        Execute(pNotaID, t);
}

// pValor is shown with a thousands separator and two decimals: 1234.5 appears as 1.234,50 with
// Brazilian separators. pOperacoes is inserted as it comes, as a line of its own.
QString TOtr_GNREExportar::Resumo(const QString &pNroNota, double pValor, const QString &pArquivo,
                                  const QString &pOperacoes)
{
    const QStringList l = {
        QStringLiteral("GNRE"),
        QStringLiteral("Nro. Nota: ") + pNroNota,
        QStringLiteral("Valor: ") + FormatFloat(QStringLiteral(",0.00"), pValor),
        QStringLiteral("Arquivo: ") + pArquivo,
        pOperacoes,
        QStringLiteral("Caso a GNRE solicite informe as operações !"),
        QString(), QString(), QString(),
        QStringLiteral("Como processar uma GNRE ONLINE:"),
        QStringLiteral("1 - Acesse: ") + EnderecoPortal(),
        QStringLiteral("2 - Clique no Menu LOTE > PROCESSAR;"),
        QStringLiteral("3 - Selecione o Arquivo XML que deseja enviar;"),
        QStringLiteral("4 - Digite seu endereço de e-mail;"),
        QStringLiteral("5 - Clique em Processar;"),
        QStringLiteral("6 -Anote o número de protocolo."),
        QString(),
        QStringLiteral("Após processar a GNRE, verifique se ela foi aceita:"),
        QStringLiteral("1 - Acesse: ") + EnderecoPortal(),
        QStringLiteral("2 - Clique no Menu CONSULTAR > LOTE;"),
        QStringLiteral("3 - Digite o número de Protocolo;"),
        QStringLiteral("4 - Digite seu endereço de e-mail;"),
        QStringLiteral("5 - Digite o Código que aparece;"),
        QStringLiteral("6 - Clique em consultar."),
    };
    // The lines are separated by a carriage return alone, so code that splits this text must not
    // look for a line feed.
    return l.join(QLatin1Char('\r'));
}

// True means that the web service call ended without raising or that the file export succeeded.
// False covers an unknown invoice, nothing to issue, a failed export and also a guide the operator
// was told to type in by hand, so it must not be read as an error.
bool TOtr_GNREExportar::Execute(qint32 pNotaID, TExp_GNREOnlineTipo pTipo)
{
    const TFatos f = LerNota(pNotaID);
    if (!f.Achada)
        return false;
    // Checked before the states are compared, so an invoice with another status raises even when
    // no guide would be due.
    if (f.Status != 1)
        throw TExceptionValidacao(QStringLiteral("Só é possivel Exportar a GNRE de notas impressas!"));
    if (f.Modelo == 24) {
        // The filter column is also the one fetched, so a null or empty answer simply means that
        // no row with XML_TIPO 0 exists for this invoice.
        const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(f.Id), QStringLiteral("FK_NOTA_FISCAL"),
                                                            QStringLiteral("NOTA_FISCAL_NFE"), QStringLiteral("XML_TIPO"),
                                                            QStringLiteral("XML_TIPO = 0"), nullptr, false);
        if (v.IsNull() || v.IsEmpty())
            throw TExceptionValidacao(QStringLiteral("Essa nota fiscal não possui XML para gerar a GNRE!"));
    }
    // No guide is issued when customer and company are in the same state.
    if (f.UfCliente == f.UfEmpresa)
        return false;

    // Settings come from the company on the invoice, which need not be the one in use on screen.
    TSysCfgEmpresa *e = GSysCfg()->Empresa(f.Empresa);
    const TSysCfgEmpresaFiscalNFe *n = e->Fiscal()->NFe();
    // DIFAL counts only for a sale with purpose 1, from a company that is not MEI and, if under
    // Simples Nacional, has the CRT for exceeding its limit. Otherwise both DIFAL amounts are
    // taken as zero whatever the invoice holds: a Simples company without that CRT and with 35.20
    // of DIFAL gets no DIFAL guide. The ST amounts are not affected.
    const bool lDifal = f.TipoPedido == 0 && f.Finalidade == 1 && e->RegimeApuracaoICMS != CadRegICMS_Mei &&
                        (e->RegimeApuracaoICMS != CadRegICMS_SIMPLES_NACIONAL || e->CRT == TrbtCRT_SimplesNacionalExcesso);
    const double lDifalValor = lDifal ? f.Difal : 0;
    const double lFcpDifal = lDifal ? f.FCPDifal : 0;

    // For customers in RJ no separate FCP guide is issued, whatever the settings and amounts.
    if (f.UfCliente == QLatin1String("RJ") && pTipo == GnreExp_FCP)
        return false;
    // Each kind needs its own setting switched on and an amount above zero. The FCP guide accepts
    // either source: with FCP of ST at 0 and FCP of DIFAL at 12.00 it is issued if lDifal holds,
    // and not otherwise.
    const bool lWebService = (pTipo == GnreExp_FCP && n->UtilizaGNREOnlineFCP && (f.FCPST > 0 || lFcpDifal > 0)) ||
                             (pTipo == GnreExp_Difal && n->UtilizaGNREOnlineDifal && lDifalValor > 0) ||
                             (pTipo == GnreExp_Normal && n->UtilizaGNREOnline && f.ST > 0);
    // ES and SP have their own sites: the operator is told where to type the guide, and true tells
    // the caller to stop there.
    const auto Portal = [&](const QString &pInicio) {
        if (f.UfCliente == QLatin1String("ES")) {
            TPortaMensagem::Avisar(pInicio + EnderecoES());
            return true;
        }
        if (f.UfCliente == QLatin1String("SP")) {
            TPortaMensagem::Avisar(pInicio + EnderecoSP());
            return true;
        }
        return false;
    };
    if (lWebService) {
        if (Portal(QStringLiteral("GNRE do ") + NomeTipoGNRE(pTipo) + QStringLiteral(" - POR FAVOR DIGITE A GNRE EM : ")))
            return false;
        TExp_GNREOnlineWebService w;
        // Returns nothing and reports failure by raising, so reaching the next line counts as
        // success.
        w.GerarGNRE(pNotaID, pTipo);
        return true;
    }
    // The file route exists for the ST guide alone, and only with its web service setting off. A
    // DIFAL or FCP guide whose setting is off ends in the final return without a message.
    if (!n->UtilizaGNREOnline && pTipo == GnreExp_Normal && f.ST > 0) {
        if (Portal(QStringLiteral("GNRE da ST - POR FAVOR DIGITE A GNRE EM : ")))
            return false;
        TExp_GNREOnline p(nullptr, nullptr);
        // The invoice has to be set before Executar runs. The amount and file name for the summary
        // are read from the same object afterwards, and only when the export succeeded.
        p.FNotaFiscalID = pNotaID;
        const bool r = p.Executar();
        if (r)
            TPortaMensagem::Avisar(Resumo(f.Nro, p.FUltimaGNREValor, p.FNomeArquivo, p.GetOperacao(pNotaID)));
        return r;
    }
    return false;
}
