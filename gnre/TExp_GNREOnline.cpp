/*
 * Builds the GNRE guide of one invoice and writes it as an XML file. Executar checks the
 * customer's contributor flag, asks for the payment date, fills a TGNRERec from the loaded invoice
 * and passes the list to TextoArquivo, whose bytes go to disk. FNotaFiscalID must be set
 * beforehand; NotaNumero, FGNRERecs, FNomeArquivo and FDataPagamento hold the outcome for the
 * caller. BaseLegal and GetOperacao read descriptions for the invoice's ICMS-ST items over a
 * shared set of joins, each in a transaction of its own.
 */
#include "gnre/TExp_GNREOnline.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "TPortaMensagem.h"
#include "gnre/TGNRENota.h"
#include "gnre/TPortaOperadorGnre.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

// Every value of the file, the guide's names of customers and companies included: an "&"
// or "<" would leave a file the portal refuses.
QString Escapar(QString v)
{
    // The ampersand goes first: "A<B" must become "A&lt;B", and replacing it last would turn that
    // into "A&amp;lt;B".
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    v.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return v;
}

QString Valor2(double v)
{
    // QString::number writes a point whatever the locale: 1234.5 gives 1234.50.
    return QString::number(v, 'f', 2);
}

// Shared by BaseLegal and GetOperacao, which put the select list in front and their own where
// behind. It starts at the legal bases and reaches the invoice items through the fiscal products,
// so FK_FISCAL_GRUPO has to be bound in both. The blank at the end keeps the next clause apart.
const char *const kJuncoesBaseLegal =
    "from BASE_LEGAL BL "
    "inner join BASE_LEGAL_DESCRICAO BLD on (BLD.FK_BASE_LEGAL = BL.ID) "
    "inner join PRODUTO_FISCAL PR on (PR.FK_BL_DESC_INTERESTADUAL = BLD.ID and PR.FK_PRODUTO_FISCAL_GRUPO = :FK_FISCAL_GRUPO) "
    "inner join NOTA_FISCAL_ITEM NT on (NT.FK_PRODUTO = PR.FK_PRODUTO) ";

}  // namespace

TExp_GNREOnline::TExp_GNREOnline(void *, TAbsDataBase *pBase) : FBase(pBase ? pBase : TBaseDadosPadrao::BD()) {}

bool TExp_GNREOnline::Executar()
{
    // Results of an earlier run are cleared before the first early return, so a false result never
    // leaves an old guide in the list.
    FGNRERecs.clear();
    NotaNumero = 0;
    FUltimaGNREValor = 0;
    const Variant lCadastro = FBase->GetLookup(Variant(FNotaFiscalID), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                               QStringLiteral("FK_CADASTRO"), QString(), nullptr, false);
    const Variant lContribuinte = FBase->GetLookup(lCadastro, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                                   QStringLiteral("CONTRIBUINTE_ICMS"), QString(), nullptr, false);
    const Variant lEmpresa = FBase->GetLookup(Variant(FNotaFiscalID), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                              QStringLiteral("FK_EMPRESA"), QString(), nullptr, false);
    // A missing flag counts as 0 and ends the run below, before the operator is asked anything; 1
    // and 2 go on.
    const int lContrib = lContribuinte.IsNull() || lContribuinte.IsEmpty() ? 0 : lContribuinte.AsInteger();
    if (lContrib != 1 && lContrib != 2)
        return false;
    const qint32 lEmpresaId = lEmpresa.IsNull() || lEmpresa.IsEmpty() ? 0 : lEmpresa.AsInteger();

    const auto &lData = TPortaOperadorGnre::Instancia().Data;
    if (!lData)
        throw TExceptionValidacao(QStringLiteral("Não foi possível perguntar a Data de Pagamento."));
    QString lTexto;
    if (!lData(QStringLiteral("Data de Pagamento"), QStringLiteral("Digite a Data de Pagamento!"), lTexto))
        throw EAbort(QString());
    // A day that does not exist, such as 31/02, gives an invalid QDate and is refused like
    // unreadable text.
    const QDate d = QDate::fromString(lTexto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw TExceptionValidacao(QStringLiteral("Data inválida!\nFormato Data: DD/MM/AAAA"));
    FDataPagamento = QDateToDateTime(d);
    const TDateTime lUtil = TPZ_DataBase::ProximoDiaUtil(FDataPagamento, lEmpresaId);
    // An equal result means the typed date is already a business day. Otherwise the next one is
    // offered, and declining it aborts the export rather than keeping the typed date.
    if (lUtil != FDataPagamento) {
        if (!TPortaMensagem::Perguntar(QStringLiteral("São validos apenas Dias uteis!\nProximo dia Util: ") +
                                           FormatDateTime(QStringLiteral("dd/mm/yyyy"), lUtil) +
                                           QStringLiteral("\rDeseja Selecionar a Data acima?"),
                                       true))
            throw EAbort(QString());
        FDataPagamento = lUtil;
    }

    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    // The file is written inside this block too, so a failed write throws out of it before
    // Executar can report success.
    NaTransacaoGnre(t.get(), [&] {
        if (FSubstituicaoTrib) {
            // When no invoice is loaded the optional is empty; the list then stays empty and
            // nothing is written.
            std::optional<TGNRENota> n = TGNRENota::Carregar(t.get(), FNotaFiscalID, false);
            if (n) {
                if (NotaNumero == 0)
                    NotaNumero = n->NRO_NOTA;
                FUltimaGNREValor = n->TOTAL_SUBS_TRIB_VALOR.ToDouble();
                // The product lookup is optional. With none installed the text is empty and
                // TextoArquivo leaves c26_produto out.
                FProduto = TPortaOperadorGnre::Instancia().ProdutoGNRE
                               ? TPortaOperadorGnre::Instancia().ProdutoGNRE(n->CAD_UF)
                               : QString();
                TGNRERec g;
                g.Cmp01_UFFavorecido = n->CAD_UF;
                g.Cmp02_Receita = QStringLiteral("100099");
                g.Cmp04_Produto = FProduto;
                // This code also selects the tag in TextoArquivo: "1" writes the document as CNPJ,
                // anything else as CPF.
                g.Cmp05_TipoIdentEmitente = n->EMP_TIPO_PESSOA == QLatin1String("J") ? QStringLiteral("1") : QStringLiteral("2");
                g.Cmp06_CICContrib = TPZ_String::GetNumbersAndLetters(n->EMP_CNPJ);
                g.Cmp07_TipoDocOrigem = QStringLiteral("10");
                g.Cmp08_DocOrigem = QString::number(n->NRO_NOTA).left(6).rightJustified(6, QLatin1Char('0'));
                g.Cmp09_ValorPrincipal = Valor2(FUltimaGNREValor);
                g.Cmp10_TotalRecolher = g.Cmp09_ValorPrincipal;
                const QDate e = DateTimeToQDate(n->DATA_EMISSAO);
                // The due date begins at the last day of the issue month, the 29th for February of
                // a leap year, and moves back to a business day when needed.
                const TDateTime lUltimo = QDateToDateTime(QDate(e.year(), e.month(), e.daysInMonth()));
                g.Cmp11_DataVencimento = FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                        TPZ_DataBase::AnteriorDiaUtil(0, lUltimo, n->FK_EMPRESA, t.get()));
                g.Cmp12_Convenio = BaseLegal(FNotaFiscalID);
                g.Cmp13_RazaoSocial = n->EMP_RAZAO_SOCIAL.trimmed();
                g.Cmp14_IE = TPZ_String::GetNumber(n->EMP_IE);
                g.Cmp15_Endereco = n->EMP_ENDERECO.trimmed();
                // Drops the two leading state digits of the municipality code: 3550308 becomes
                // 50308.
                g.Cmp16_Municipio = n->EMP_COD_MUNICIPIO.mid(2, 5).trimmed();
                g.Cmp17_UF = n->EMP_UF.trimmed();
                // Pads on the left, so the digits 1310100 become 01310100 and fill the eight
                // positions.
                g.Cmp18_CEP = TPZ_String::GetNumber(n->EMP_CEP).left(8).rightJustified(8, QLatin1Char('0'));
                g.Cmp19_Telefone = TPZ_String::GetNumber(n->EMP_FONE);
                g.Cmp20_TipoIdentDest = n->CAD_TIPO_PESSOA == QLatin1String("J") ? QStringLiteral("1") : QStringLiteral("2");
                g.Cmp21_CICContribDest = TPZ_String::GetNumbersAndLetters(n->CAD_CNPJ_CPF);
                g.Cmp22_IEDestinatario = TPZ_String::GetNumber(n->CAD_IE_RG);
                g.Cmp23_RazaoSocialDest = n->CAD_RAZAO_SOCIAL.trimmed();
                g.Cmp24_MunicipioDest = n->CAD_COD_MUNICIPIO.mid(2, 5).trimmed();
                // Already in the file's year-first order, because c33_dataPagamento is written as
                // it stands; Cmp11_DataVencimento is day first and gets converted in TextoArquivo.
                g.Cmp25_DataPagamento = FormatDateTime(QStringLiteral("yyyy-mm-dd"), FDataPagamento);
                g.Cmp26_ReferenciaData = n->DATA_EMISSAO;
                FGNRERecs.append(g);
            }
        }
        // No guide, no file: an empty "Ref_Nota_0.XML" would only confuse the operator.
        if (FGNRERecs.isEmpty())
            return;
        const QString lPasta = TConstanteInitialization::PastaBase() + QStringLiteral("GNRE/");
        if (!QDir().mkpath(lPasta))
            throw TExceptionValidacao(QStringLiteral("Não foi possivel criar o diretorio destino para o arquivo da GNRE"));
        FNomeArquivo = lPasta + QStringLiteral("Ref_Nota_%1.XML").arg(NotaNumero);
        // The file appears under its name at commit; a short write or a failed commit leaves an
        // earlier one as it was.
        QSaveFile f(FNomeArquivo);
        const QByteArray lTexto = TextoArquivo(FGNRERecs);
        if (!f.open(QIODevice::WriteOnly) || f.write(lTexto) != lTexto.size() || !f.commit())
            throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo ") + FNomeArquivo +
                                      QStringLiteral(": ") + f.errorString());
    });
    // The return inside the block leaves just the lambda, so the empty list is checked again here.
    return !FGNRERecs.isEmpty();
}

QString TExp_GNREOnline::BaseLegal(qint32 pIDNota)
{
    // Takes its own transaction, even when called from within Executar's. Distinct descriptions
    // are joined, as in "A, B"; no match gives an empty text and c15_convenio is left out.
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    QStringList l;
    NaTransacaoGnre(t.get(), [&] {
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral("select distinct BL.DESCRICAO ") + QLatin1String(kJuncoesBaseLegal) +
                        QStringLiteral("where NT.SUBS_TRIB_VALOR > 0 and NT.FK_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("FK_FISCAL_GRUPO")).SetAsInteger(T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(pIDNota));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pIDNota);
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        q.Close();
    });
    return l.join(QStringLiteral(", "));
}

QString TExp_GNREOnline::GetOperacao(qint32 pIDNota)
{
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    // With no matching item this label comes back alone. Each description is led by a carriage
    // return, not a line feed.
    QString r = QStringLiteral("Operações :");
    NaTransacaoGnre(t.get(), [&] {
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral("select distinct OP.DESCRICAO ") + QLatin1String(kJuncoesBaseLegal) +
                        QStringLiteral("inner join OPERACAO_ST OP on (OP.ID = BL.FK_OPERACAO) "
                                       "where NT.SUBS_TRIB_VALOR > 0 and NT.FK_NOTA_FISCAL = :ID"));
        q.ParamByName(QStringLiteral("FK_FISCAL_GRUPO")).SetAsInteger(T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(pIDNota));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pIDNota);
        q.Open();
        for (; !q.Eof(); q.Next())
            r += QStringLiteral("\r       - ") + q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        q.Close();
    });
    return r;
}

QByteArray TExp_GNREOnline::TextoArquivo(const QList<TGNRERec> &pGuias)
{
    QString r;
    for (const TGNRERec &g : pGuias) {
        QStringList l;
        const auto Linha = [&l](int pBrancos, const QString &pTexto) { l << QString(pBrancos, QLatin1Char(' ')) + pTexto; };
        // Writes the value as given, so callers must escape text that may hold markup characters.
        const auto Elemento = [&Linha](int pBrancos, const char *pNome, const QString &pValor) {
            // Both arguments are filled in one pass, so a "%1" inside the value stays text.
            Linha(pBrancos, QStringLiteral("<%1>%2</%1>").arg(QLatin1String(pNome), pValor));
        };
        // Blank values drop the whole element instead of leaving an empty tag.
        const auto Opcional = [&Elemento](const char *pNome, const QString &pValor) {
            if (!pValor.trimmed().isEmpty())
                Elemento(5, pNome, Escapar(pValor));
        };
        const auto Identificacao = [&](const char *pGrupo, const QString &pTipo, const QString &pDoc) {
            Linha(5, QStringLiteral("<%1>").arg(QLatin1String(pGrupo)));
            Elemento(6, pTipo == QLatin1String("1") ? "CNPJ" : "CPF", Escapar(pDoc));
            Linha(5, QStringLiteral("</%1>").arg(QLatin1String(pGrupo)));
        };
        Linha(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"));
        Linha(2, QStringLiteral("<TLote_GNRE xmlns=\"%1\">").arg(QLatin1String(kNameSpace)));
        Linha(3, QStringLiteral("<guias>"));
        Linha(4, QStringLiteral("<TDadosGNRE>"));
        Opcional("c01_UfFavorecida", g.Cmp01_UFFavorecido);
        Opcional("c02_receita", g.Cmp02_Receita);
        Opcional("c25_detalhamentoReceita", g.Cmp03_DetalhamentoReceita);
        Opcional("c26_produto", g.Cmp04_Produto);
        Elemento(5, "c27_tipoIdentificacaoEmitente", Escapar(g.Cmp05_TipoIdentEmitente));
        Identificacao("c03_idContribuinteEmitente", g.Cmp05_TipoIdentEmitente, g.Cmp06_CICContrib);
        Opcional("c28_tipoDocOrigem", g.Cmp07_TipoDocOrigem);
        Opcional("c04_docOrigem", g.Cmp08_DocOrigem);
        // A comma becomes a point, 1234,50 to 1234.50, on a copy, for guides filled with a decimal
        // comma. Values from Valor2 pass unchanged.
        Opcional("c06_valorPrincipal", QString(g.Cmp09_ValorPrincipal).replace(QLatin1Char(','), QLatin1Char('.')));
        Opcional("c10_valorTotal", QString(g.Cmp10_TotalRecolher).replace(QLatin1Char(','), QLatin1Char('.')));
        if (!g.Cmp11_DataVencimento.trimmed().isEmpty()) {
            const QDate v = QDate::fromString(g.Cmp11_DataVencimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
            Elemento(5, "c14_dataVencimento", v.toString(QStringLiteral("yyyy-MM-dd")));
        }
        // Cut to 30 characters before escaping: cutting afterwards could split an entity such as
        // &amp;.
        Opcional("c15_convenio", g.Cmp12_Convenio.left(30));
        Opcional("c16_razaoSocialEmitente", g.Cmp13_RazaoSocial);
        Opcional("c17_inscricaoEstadualEmitente", g.Cmp14_IE);
        Opcional("c18_enderecoEmitente", g.Cmp15_Endereco);
        Opcional("c19_municipioEmitente", g.Cmp16_Municipio);
        Opcional("c20_ufEnderecoEmitente", g.Cmp17_UF);
        Opcional("c21_cepEmitente", g.Cmp18_CEP);
        Opcional("c22_telefoneEmitente", g.Cmp19_Telefone);
        Elemento(5, "c34_tipoIdentificacaoDestinatario", Escapar(g.Cmp20_TipoIdentDest));
        Identificacao("c35_idContribuinteDestinatario", g.Cmp20_TipoIdentDest, g.Cmp21_CICContribDest);
        Opcional("c36_inscricaoEstadualDestinatario", g.Cmp22_IEDestinatario);
        Opcional("c37_razaoSocialDestinatario", g.Cmp23_RazaoSocialDest);
        Opcional("c38_municipioDestinatario", g.Cmp24_MunicipioDest);
        Opcional("c33_dataPagamento", g.Cmp25_DataPagamento);
        // The reference is the month of issue, written with two digits: March is 03.
        const QDate ref = DateTimeToQDate(g.Cmp26_ReferenciaData);
        Linha(5, QStringLiteral("<c05_referencia>"));
        Elemento(6, "periodo", QStringLiteral("1"));
        Linha(6, QStringLiteral("<mes>%1</mes> ").arg(ref.month(), 2, 10, QLatin1Char('0')));
        Elemento(6, "ano", QString::number(ref.year()));
        Linha(5, QStringLiteral("</c05_referencia>"));
        Linha(4, QStringLiteral("</TDadosGNRE>"));
        Linha(3, QStringLiteral("</guias>"));
        Linha(2, QStringLiteral("</TLote_GNRE>"));
        // Lines inside a document are parted by a lone carriage return; the CR LF closes the
        // document.
        r += l.join(QLatin1Char('\r')) + QStringLiteral("\r\n");
    }
    // The bytes must be UTF-8 to agree with the XML declaration above.
    return r.toUtf8();
}
