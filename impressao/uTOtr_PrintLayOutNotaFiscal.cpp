/*
 * Prints the queued invoices as one print job, placing the rows of a stored layout on a form with
 * limited room for items and services. Imprimir loads one invoice at a time into four data sets
 * through LerNota, which also works out its extra pages, and ImprimirNota then prints them. The
 * item and service sets keep their current record between pages, so a page goes on where the one
 * before stopped. Counting and printing share the section rows, FLinhaItens and PassaAdiante, and
 * must break pages at the same points. FLayOut and the queue have to be set again for the next
 * run.
 */
#include "impressao/uTOtr_PrintLayOutNotaFiscal.h"

#include <algorithm>

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "impressao/uTOtr_PrintLayOutNotaFiscalSQL.h"
#include "login/uT_PesquisaIni.h"
#include "uT_ConfiguracaoTipos.h"
#include "uT_TipoComumException.h"

namespace {

bool Nulo(const Variant &v) { return v.IsNull() || v.IsEmpty(); }

// The substitution-tax values a non-contributor or a transfer does not see.
const char *const kSubstituicao[] = {"ITEM_BASE_SUBSTITUIDO",        "ITEM_BASE_SUBSTITUTO",
                                     "ITEM_VALOR_SUBSTITUIDO",       "ITEM_VALOR_SUBSTITUTO",
                                     "ITEM_SUBS_TRIB_OBSERVACAO",    "TOTAL_SUBS_TRIB_RET_ANT_BASE",
                                     "TOTAL_SUBS_TRIB_RET_ANT_VALOR", "TOTAL_SUBS_TRIB_OP_BASE",
                                     "TOTAL_SUBS_TRIB_OP_VALOR"};

// The comparison is exact and case-sensitive, so a column has to reach here in upper case. The
// field is dereferenced at once: callers test for null first.
bool DeSubstituicao(const TAbsField *pCampo)
{
    const QString n = pCampo->FieldName();
    return std::any_of(std::begin(kSubstituicao), std::end(kSubstituicao),
                       [&](const char *c) { return n == QLatin1String(c); });
}

// Layout rows may carry spaces or lower case around a name, so both are ignored here.
bool Nomeia(const TItemLayout &pItem, const char *pNome)
{
    return pItem.Campo.trimmed().compare(QLatin1String(pNome), Qt::CaseInsensitive) == 0;
}

// Masks for the totals sections of pages that are not the last. They are handed on by pointer,
// with null meaning that the real values print.
const QString kAsteriscos = QStringLiteral("***************");
const QString kBrancos = QString(15, QLatin1Char(' '));

}  // namespace

TOtr_PrintLayOutNotaFiscal::TOtr_PrintLayOutNotaFiscal(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao)
    : TOtr_PrintLayOut(AOwner, pOutType)
{
    if (pTransacao) {
        FTransaction = pTransacao;
    } else {
        // The own transaction is freed with the object, while a caller's is only borrowed and must
        // outlive it. FConj is declared after FTransacaoPropria, so its queries are destroyed
        // before the transaction they run in.
        FTransacaoPropria =
            std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_PrintLayOutNotaFiscal"));
        FTransaction = FTransacaoPropria.get();
    }
    // The statements must stand in the order of TConjunto, because FConj is indexed by its values:
    // cNota, cItens, cFatura, cServico.
    PrepararConjuntos(FTransaction,
                      {PrintLayOutNotaFiscalSQL::Nota(), PrintLayOutNotaFiscalSQL::Itens(), PrintLayOutNotaFiscalSQL::Fatura(),
                       PrintLayOutNotaFiscalSQL::Servicos()},
                      FConj);
}

// A job still open is dropped rather than sent. Exceptions are swallowed because one leaving a
// destructor would end the program.
TOtr_PrintLayOutNotaFiscal::~TOtr_PrintLayOutNotaFiscal()
{
    try {
        if (FRDPrint && FRDPrint->EstaAberto())
            FRDPrint->Abortar();
    } catch (...) {
    }
}

TAbsDataBase *TOtr_PrintLayOutNotaFiscal::BaseDados() const
{
    return FTransaction->AbsDataBase();
}

QStringList TOtr_PrintLayOutNotaFiscal::CamposDisponiveis() const
{
    return CamposDosConjuntos(FConj, kConjuntos);
}

void TOtr_PrintLayOutNotaFiscal::LimpaFiltro()
{
    FNotaFiscal.clear();
    FLayOut = 0;
}

// FLinhaItens goes with the data sets: its line counts are indexed by item position and mean
// nothing for the next invoice. The :: is needed, since the member's name hides the free function.
void TOtr_PrintLayOutNotaFiscal::FecharConjuntos()
{
    ::FecharConjuntos(FConj, kConjuntos);
    FLinhaItens.clear();
}

const TAbsField *TOtr_PrintLayOutNotaFiscal::Campo(const QString &pNome) const
{
    return CampoDosConjuntos(FConj, kConjuntos, pNome);
}

// Either condition is enough: a customer whose CAD_CONTRIBUINTE_ICMS is 9, or an order of the
// transfer type. A missing or null column hides nothing. Both come from the header set, so cNota
// must be loaded before any question about a substitution-tax field.
bool TOtr_PrintLayOutNotaFiscal::OcultaSubstituicao() const
{
    const TAbsField *c = FConj[cNota].Dados.Campo(QStringLiteral("CAD_CONTRIBUINTE_ICMS"));
    const TAbsField *t = FConj[cNota].Dados.Campo(QStringLiteral("TIPO_PEDIDO_TIPO"));
    return (c && !c->IsNull() && c->AsInteger() == 9) || (t && !t->IsNull() && t->AsInteger() == TpPedTp_Transferencia);
}

// A hidden tax value counts as empty. PassaAdiante therefore drops its rows of kinds 5 and 6, and
// an item may take fewer lines on the form.
bool TOtr_PrintLayOutNotaFiscal::CampoPreenchido(const TAbsField *pCampo)
{
    if (!pCampo)
        return false;
    if (DeSubstituicao(pCampo) && OcultaSubstituicao())
        return false;
    return TOtr_PrintLayOut::CampoPreenchido(pCampo);
}

// Returns false with nothing printed when the value is hidden. The null test has to come first,
// because DeSubstituicao reads the field's name.
bool TOtr_PrintLayOutNotaFiscal::ImprimirDescricaoCampo(const QString &pDescricao, const TAbsField *pCampo, int pLinha,
                                                        int pColuna, int pTamanho, quint8 pFonte, bool pMultiLinha,
                                                        quint8 pOpcao)
{
    if (!pCampo || (DeSubstituicao(pCampo) && OcultaSubstituicao()))
        return false;
    return TOtr_PrintLayOut::ImprimirDescricaoCampo(pDescricao, pCampo, pLinha, pColuna, pTamanho, pFonte, pMultiLinha,
                                                    pOpcao);
}

bool TOtr_PrintLayOutNotaFiscal::ImprimirCampoPreenchido(const TAbsField *pCampo, int pLinha, int pColuna,
                                                         int pTamanho, quint8 pFonte, bool pMultiLinha, quint8 pOpcao)
{
    if (!pCampo || (DeSubstituicao(pCampo) && OcultaSubstituicao()))
        return false;
    return TOtr_PrintLayOut::ImprimirCampoPreenchido(pCampo, pLinha, pColuna, pTamanho, pFonte, pMultiLinha, pOpcao);
}

// Builds the header's CFOP followed by the item codes that differ from it: header 5102 with items
// 5102 and 5405 gives "5102/5405". The text is cut at 200 characters.
QString TOtr_PrintLayOutNotaFiscal::GetCFOPTodos(qint32 pNota)
{
    TAbsQuery q(FTransaction);
    q.SQL().SetText(QStringLiteral(
        "select distinct CN.CFOP as NOTA_CFOP, CI.CFOP as ITEM_CFOP\r"
        "from NOTA_FISCAL NT\r"
        "  inner join CFOP CN on CN.ID = NT.FK_CFOP\r"
        "  left join NOTA_FISCAL_ITEM I on I.FK_NOTA_FISCAL = NT.ID\r"
        "  left join CFOP CI on CI.ID = I.FK_CFOP\r"
        "where NT.ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(pNota);
    q.Open();
    QString r;
    // The header code is the same in all rows, so the first row supplies it. The loop then starts
    // on that same row, whose item code may also differ.
    if (!q.Eof())
        r = q.Field(0).AsString();
    for (; !q.Eof(); q.Next())
        if (q.Field(1).IsNull() || q.Field(1).AsString() != q.Field(0).AsString())
            r += QLatin1Char('/') + q.Field(1).AsString();
    q.Close();
    return r.left(200);
}

QString TOtr_PrintLayOutNotaFiscal::GetClassificacaoFiscalTodas(qint32 pNota)
{
    TAbsQuery q(FTransaction);
    // CODIGO is selected a second time because a distinct query can sort only by columns it
    // selects. Just the first column reaches the text.
    q.SQL().SetText(QStringLiteral(
        "select distinct coalesce(CF.CODIGO, '') || '-' || coalesce(CF.CLASSIFICACAO, ''), CF.CODIGO\r"
        "from NOTA_FISCAL_ITEM I\r"
        "  inner join PRODUTO P on P.ID = I.FK_PRODUTO\r"
        "  inner join CLASSIFICACAO_FISCAL CF on CF.ID = P.FK_CLASSIFICACAO_FISCAL\r"
        "where I.FK_NOTA_FISCAL = :ID\r"
        "order by 2, 1"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(pNota);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Field(0).AsString();
    q.Close();
    return r.join(QStringLiteral(", ")).left(200);
}

// Gives two spaces, not an empty text, when PARAMETROS has the substitution-tax setting off or
// null, or when no item has an observation. Otherwise the first observation by item sequence is
// used, cut at 200 characters.
QString TOtr_PrintLayOutNotaFiscal::GetObservacaoSubsTrib(qint32 pNota)
{
    const Variant lApuracao =
        ConsultarValor(FTransaction, QStringLiteral("select first 1 APURACAO_SUBS_TRIB from PARAMETROS"), {});
    if (Nulo(lApuracao) || lApuracao.AsInteger() == 0)
        return QStringLiteral("  ");
    const Variant lObs = ConsultarValor(
        FTransaction,
        QStringLiteral("select first 1 OB.DESCRICAO from NOTA_FISCAL_ITEM I\r"
                       "  inner join OBSERVACAO_FISCAL OB on OB.ID = I.FK_OBSERVACAO_FISCAL\r"
                       "where I.FK_NOTA_FISCAL = :ID order by I.SEQUENCIA, I.ID"),
        {{QStringLiteral("ID"), Variant(pNota)}});
    return Nulo(lObs) ? QStringLiteral("  ") : lObs.AsString().left(200);
}

void TOtr_PrintLayOutNotaFiscal::Imprimir()
{
    // Each run decides its printer again: the one set for it, else the invoice printer of PESQUISA.INI.
    const QString lImpressora = FImpressora.trimmed().isEmpty()
                                    ? TOtr_Consulta::GetIniStr(QStringLiteral("NOTA_FISCAL"), QStringLiteral("IMPRESSORA"), QString())
                                    : FImpressora;
    DefinirImpressora(lImpressora);
    FImpressora.clear();
    QStringList lErros;
    bool lAberto = false, lCancelado = false;
    // Started outside the try: if this fails there is nothing to roll back, and the queue and
    // layout number stay as they were.
    FTransaction->StartTransaction();
    // The inner try deals with the print job and the outer one with the transaction. An error
    // first aborts the open job, then closes the data sets, rolls back, clears the queue and goes
    // on to the caller.
    try {
        try {
            if (FLayOut == 0)
                throw TExceptionValidacao(QStringLiteral("LayOut não encontrado !"));
            const Variant lTipo = ConsultarValor(FTransaction, QStringLiteral("select TIPO from LAYOUT where ID = :ID"),
                                                 {{QStringLiteral("ID"), Variant(FLayOut)}});
            if (Nulo(lTipo) || lTipo.AsInteger() != LyTp_NotaFiscal)
                throw TExceptionValidacao(QStringLiteral("O LayOut não é do tipo NOTA FISCAL !"));
            Configure();
            AbrirRDPrint(FRDPrint);
            lAberto = true;
            FRDPrint->SetTitulodoRelatorio(QStringLiteral("Impressão de Nota Fiscal"));
            // Sections 2 and 20 are read once for the whole run and before any invoice, since
            // LerNota needs their rows to count pages.
            FSecaoItens = LerItensSecao(FTransaction, FLayOut, 2);
            FSecaoServicos = LerItensSecao(FTransaction, FLayOut, 20);
            int lImpressas = 0;
            for (int i = 0; i < FNotaFiscal.size(); ++i) {
                const qint32 lId = FNotaFiscal.at(i);
                int lExtras = 0;
                // Only reading is guarded per invoice. An error here is noted and the run goes on
                // with the next one, while an error from the checks and printing below leaves the
                // loop and ends the whole run.
                try {
                    lExtras = LerNota(i, lId);
                } catch (const Exception &e) {
                    lErros << e.Message();
                    FecharConjuntos();
                    continue;
                }
                // 990 items pass and 991 stop the run, including the invoices already laid out in
                // this job.
                if (FConj[cItens].Dados.Quantidade() > 990)
                    throw TExceptionValidacao(QStringLiteral("A %1º Nota Fiscal, com ID :%2, ultrapassa o limite maximo de Itens !")
                                                  .arg(i + 1)
                                                  .arg(lId));
                // The page break depends on invoices printed, not on the position in the queue, so
                // a skipped first invoice leaves no blank page.
                if (lImpressas > 0)
                    FRDPrint->Novapagina();
                ImprimirNota(lId, lExtras);
                FecharConjuntos();
                ++lImpressas;
            }
            if (!lErros.isEmpty())
                TPortaMensagem::Avisar(QStringLiteral("Ocorreu os seguintes erros na impressão:\r") + lErros.join(QLatin1Char('\r')));
            // An empty queue ends here too, not just one whose invoices all failed to load.
            if (lImpressas == 0)
                throw TExceptionValidacao(QStringLiteral("Impressão Cancelada!"));
            // Preview takes precedence: with FPreview set, setup() is not called even if FSetup is
            // on.
            if (FPreview) {
                FRDPrint->SetPreview(true);
                FRDPrint->Fechar();
            } else if (FSetup && !FRDPrint->setup()) {
                // Keeps the handler below from calling Abortar after the user has cancelled in
                // setup().
                lCancelado = true;
                throw TExceptionValidacao(QStringLiteral("Impressão Cancelada pelo Usuário!"));
            } else {
                FRDPrint->Fechar();
            }
        } catch (...) {
            if (lAberto && !lCancelado)
                FRDPrint->Abortar();
            throw;
        }
        FTransaction->Commit();
    } catch (...) {
        FecharConjuntos();
        FTransaction->Rollback();
        LimpaFiltro();
        throw;
    }
    LimpaFiltro();
}

// Loads the header first, because the instalments need its FK_CADASTRO and the limits its
// FK_EMPRESA. Page counting comes last, when the items, the limits and the tax-hiding columns are
// all known. Any exception makes Imprimir skip this invoice.
int TOtr_PrintLayOutNotaFiscal::LerNota(int pPosicao, qint32 pId)
{
    if (pId == 0)
        throw TExceptionValidacao(QStringLiteral("A %1º Nota Fiscal não foi encontrada para impressão!").arg(pPosicao + 1));
    TAbsQuery &n = *FConj[cNota].Query;
    n.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
    // These three texts are worked out by separate queries and passed in as parameters, so the
    // header statement can return them as ordinary columns for the layout.
    n.ParamByName(QStringLiteral("CFOP")).SetAsString(GetCFOPTodos(pId));
    n.ParamByName(QStringLiteral("CLASSIFICACAO_FISCAL")).SetAsString(GetClassificacaoFiscalTodas(pId));
    n.ParamByName(QStringLiteral("OBSERVACAO_SUBS_TRIB")).SetAsString(GetObservacaoSubsTrib(pId));
    n.Open();
    FConj[cNota].Dados.Carregar(n);
    if (FConj[cNota].Dados.Vazio())
        throw TExceptionValidacao(QStringLiteral("A %1º Nota Fiscal, com ID :%2, não foi encontrada para impressão !")
                                      .arg(pPosicao + 1)
                                      .arg(pId));
    // Products and services take the same parameters and differ in TIPO: 0 for products, 1 for
    // services.
    for (TConjunto c : {cItens, cServico}) {
        TAbsQuery &q = *FConj[c].Query;
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
        q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(c == cItens ? 0 : 1);
        q.Open();
        FConj[c].Dados.Carregar(q);
    }
    // A missing or null column becomes 0.
    const auto lInteiro = [this](const char *pNome) {
        const TAbsField *f = FConj[cNota].Dados.Campo(QString::fromLatin1(pNome));
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    TAbsQuery &f = *FConj[cFatura].Query;
    f.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
    f.ParamByName(QStringLiteral("FK_CADASTRO")).SetAsInteger(lInteiro("FK_CADASTRO"));
    f.Open();
    FConj[cFatura].Dados.Carregar(f);
    const Variant lEmpresa(lInteiro("FK_EMPRESA"));
    const Variant lMaxItens = ConsultarValor(
        FTransaction, QStringLiteral("select first 1 NOTA_FISCAL_QTDE_ITEM from PARAMETROS_IMPRESSO where FK_EMPRESA = :EMP"),
        {{QStringLiteral("EMP"), lEmpresa}});
    // The item limit is required, because all page arithmetic rests on it. The service limit below
    // is optional, and 0 there means that no services print.
    if (Nulo(lMaxItens) || lMaxItens.AsInteger() == 0)
        throw TExceptionValidacao(QStringLiteral("Não foi configurado o numero máximo de produtos da Nota"));
    FMaxItens = lMaxItens.AsInteger();
    const Variant lMaxServicos = ConsultarValor(
        FTransaction, QStringLiteral("select first 1 NOTA_FISCAL_QTDE_SERVICO from PARAMETROS_IMPRESSO where FK_EMPRESA = :EMP"),
        {{QStringLiteral("EMP"), lEmpresa}});
    FMaxServicos = Nulo(lMaxServicos) ? 0 : lMaxServicos.AsInteger();
    // One entry per item, filled by ContarFolhasItens and read again by ImprimirItens.
    FLinhaItens.assign(size_t(FConj[cItens].Dados.Quantidade()), 0);
    const int lItens = ContarFolhasItens();
    const int lServicos = ContarFolhasServicos();
    // Items and services run down the same pages, so the longer list decides: 2 extra pages for
    // items and 1 for services make 2, not 3.
    return std::max(lItens, lServicos);
}

// Rows of kinds 5 and 6 vanish when their field is empty, and take no line. The answer depends on
// the current record, so the data set must stand on the right item first.
bool TOtr_PrintLayOutNotaFiscal::PassaAdiante(const TItemLayout &pItem)
{
    return (pItem.TipoCampo == 5 || pItem.TipoCampo == 6) && !CampoPreenchido(Campo(pItem.Campo));
}

// Counts the printed lines of the current item. A new line starts whenever Linha rises between
// rows that print, whatever the gap: rows at 20, 20, 21 and 23 take 3 lines, or 2 if the row at 21
// is passed over. This relies on the rows coming in order of Linha, and ImprimirItens repeats the
// same rule.
int TOtr_PrintLayOutNotaFiscal::LinhasDoItem(const QList<TItemLayout> &pLinhas)
{
    if (pLinhas.isEmpty())
        return 1;
    int n = 1, lAnterior = pLinhas.first().Linha;
    for (const TItemLayout &t : pLinhas) {
        if (PassaAdiante(t))
            continue;
        if (t.Linha > lAnterior)
            ++n;
        lAnterior = t.Linha;
    }
    return n;
}

// Plays out the item printing without printing, to learn how many pages follow the first. With l0
// 20 and FMaxItens 10 the last line is 29: ten one-line items give 0 extra pages and eleven give
// 1. It leaves the set on its first item.
int TOtr_PrintLayOutNotaFiscal::ContarFolhasItens()
{
    TDadosLayout &d = FConj[cItens].Dados;
    if (d.Vazio() || FSecaoItens.isEmpty())
        return 0;
    const int l0 = FSecaoItens.first().Linha, lUltima = l0 + FMaxItens - 1;
    int f = l0, lExtras = 0;
    for (int k = 0; k < d.Quantidade(); ++k) {
        d.Ir(k);
        const int n = LinhasDoItem(FSecaoItens);
        FLinhaItens[size_t(k)] = n;
        // Such an item would fit on no page, and ImprimirItens could never get past it.
        if (n > FMaxItens)
            throw TExceptionValidacao(
                QStringLiteral("O Nro. de linhas que um item da nota ocupa, é maior nro. maximo de itens da nota !"));
        const int lFim = f + n - 1;
        if (lFim < lUltima) {
            // An item ending exactly on the last line opens a new page only if another item
            // follows.
            f += n;
        } else if (lFim == lUltima && k + 1 == d.Quantidade()) {
            break;
        } else {
            ++lExtras;
            f = lFim > lUltima ? l0 + n : l0;
        }
    }
    d.Ir(0);
    return lExtras;
}

// Rounds up and takes off the first page: 25 services at 10 a page give 34 / 10 = 3 pages, so 2
// extra. The test on FMaxServicos also prevents a division by zero.
int TOtr_PrintLayOutNotaFiscal::ContarFolhasServicos()
{
    const int lQtde = FConj[cServico].Dados.Quantidade();
    if (lQtde == 0 || FMaxServicos < 1 || FSecaoServicos.isEmpty())
        return 0;
    return (lQtde + FMaxServicos - 1) / FMaxServicos - 1;
}

void TOtr_PrintLayOutNotaFiscal::ImprimirNota(qint32, int pExtras)
{
    const int lFolhas = pExtras + 1;
    // Both sets are rewound once per invoice, not per page; rewinding inside the loop would print
    // the first items on every page.
    FConj[cItens].Dados.Ir(0);
    FConj[cServico].Dados.Ir(0);
    int lItem = 0;
    for (int j = 0; j < lFolhas; ++j) {
        if (j > 0)
            FRDPrint->Novapagina();
        TPagina p;
        // A single-page invoice leaves both texts empty. With three pages, page 2 has "Folha 2/3"
        // and "Folha 2/3 - Continua", and on page 3 the two are the same.
        if (lFolhas > 1) {
            p.Texto = QStringLiteral("Folha %1/%2").arg(j + 1).arg(lFolhas);
            p.Continua = j + 1 < lFolhas ? p.Texto + QStringLiteral(" - Continua") : p.Texto;
        }
        const bool lMascara = lFolhas > 1 && j + 1 < lFolhas;
        ImprimirSecao(0, nullptr, p);
        ImprimirFatura(p);
        ImprimirItens(p);
        ImprimirServicos(p);
        // Until the last page, section 3 shows asterisks and section 4 blanks in place of values.
        // Sections 5 and 6 print their values on all pages.
        ImprimirSecao(3, lMascara ? &kAsteriscos : nullptr, p);
        ImprimirSecao(4, lMascara ? &kBrancos : nullptr, p);
        ImprimirSecao(5, nullptr, p);
        ImprimirSecao(6, nullptr, p);
        lItem = FConj[cItens].Dados.Atual();
    }
    // Catches a page count that disagrees with ImprimirItens: items left over here would otherwise
    // be missing from the paper unnoticed.
    if (lItem < FConj[cItens].Dados.Quantidade())
        throw TExceptionValidacao(QStringLiteral("Ocorreu um erro ao imprimir os itens da Nota. Contate a Zelnar Sistemas !"));
}

void TOtr_PrintLayOutNotaFiscal::ImprimirLinha(const TItemLayout &t, int pLinha, const TPagina &pPagina,
                                               bool pMultiLinha, const QString *pMascara)
{
    // Limits the values before narrowing them to a byte, where they would wrap round: 300 becomes
    // 255 instead of 44.
    const quint8 f = quint8(qBound(0, t.Fonte, 255)), o = quint8(qBound(0, t.Opcao, 255));
    // The page texts are tested before the mask, so a page number placed in a totals section still
    // prints on continued pages.
    if (t.TipoCampo == 1 && Nomeia(t, "NOTA_XX_NN")) {
        ImprimirString(pPagina.Texto, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        return;
    }
    if (t.TipoCampo == 1 && Nomeia(t, "NOTA_XX_NN_CONTINUA")) {
        ImprimirString(pPagina.Continua, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        return;
    }
    // The mask replaces rows of kinds 1, 5 and 6; other kinds print as usual even on a masked
    // page.
    if (pMascara && (t.TipoCampo == 1 || t.TipoCampo == 5 || t.TipoCampo == 6)) {
        ImprimirString(*pMascara, pLinha, t.Coluna, t.TamanhoMaximo, f, pMultiLinha, o);
        return;
    }
    ImprimirItemLayout(t, pLinha, Campo(t.Campo), pMultiLinha);
}

void TOtr_PrintLayOutNotaFiscal::ImprimirSecao(int pSecao, const QString *pMascara, const TPagina &pPagina)
{
    for (const TItemLayout &t : LerItensSecao(FTransaction, FLayOut, pSecao))
        ImprimirLinha(t, t.Linha, pPagina, true, pMascara);
}

// Runs on every page of the invoice, starting again from the first instalment.
void TOtr_PrintLayOutNotaFiscal::ImprimirFatura(const TPagina &pPagina)
{
    const QList<TItemLayout> lLinhas = LerItensSecao(FTransaction, FLayOut, 1);
    if (lLinhas.isEmpty())
        return;
    TDadosLayout &d = FConj[cFatura].Dados;
    const auto lDaFatura = [this](const TItemLayout &t) {
        // A binary search needs Campos to be sorted, and the upper-casing here needs its names to
        // be in upper case.
        return std::binary_search(FConj[cFatura].Campos.cbegin(), FConj[cFatura].Campos.cend(), t.Campo.trimmed().toUpper());
    };
    // The k-th row naming an instalment column shows the k-th instalment by due date.
    for (const QString &lNome : FConj[cFatura].Campos) {
        QList<TItemLayout> lRepetidas;
        for (const TItemLayout &t : lLinhas)
            if ((t.TipoCampo == 1 || t.TipoCampo == 6) && t.Campo.trimmed().toUpper() == lNome)
                lRepetidas << t;
        // Descricao ranks the rows that repeat a column, and it compares as text, so "10" comes
        // before "2". Equal descriptions keep the layout's order.
        std::stable_sort(lRepetidas.begin(), lRepetidas.end(), [](const TItemLayout &a, const TItemLayout &b) {
            return a.Descricao.compare(b.Descricao) < 0;
        });
        // Stops at the shorter of the two lists: three rows with two instalments leave the third
        // row blank, and instalments beyond the rows are not shown.
        for (int k = 0; k < lRepetidas.size() && k < d.Quantidade(); ++k) {
            d.Ir(k);
            const TItemLayout &t = lRepetidas.at(k);
            ImprimirCampo(d.Campo(lNome), t.Linha, t.Coluna, t.TamanhoMaximo, quint8(qBound(0, t.Fonte, 255)), false,
                          quint8(qBound(0, t.Opcao, 255)));
        }
    }
    d.Ir(0);
    // The other rows once, with the first instalment; a caption-and-field row of an instalment column
    // was printed above and is not printed again over it.
    for (const TItemLayout &t : lLinhas) {
        if ((t.TipoCampo == 1 || t.TipoCampo == 6) && lDaFatura(t))
            continue;
        ImprimirLinha(t, t.Linha, pPagina, true, nullptr);
    }
}

void TOtr_PrintLayOutNotaFiscal::ImprimirItens(const TPagina &pPagina)
{
    TDadosLayout &d = FConj[cItens].Dados;
    // With no item rows in the layout, the set is moved past its end so that the check closing
    // ImprimirNota sees no items left over.
    if (FSecaoItens.isEmpty()) {
        d.Ir(d.Quantidade());
        return;
    }
    const int l0 = FSecaoItens.first().Linha, lUltima = l0 + FMaxItens - 1;
    int lLivre = l0;
    while (d.Atual() < d.Quantidade()) {
        const int n = FLinhaItens.at(size_t(d.Atual()));
        // An item is never split. One that does not fit stays current and opens the next page.
        if (lLivre + n - 1 > lUltima)
            break;
        // lLinha follows the rule of LinhasDoItem. If one changes, the other must too, or items
        // will overlap or leave gaps.
        int lLinha = lLivre, lAnterior = FSecaoItens.first().Linha;
        for (const TItemLayout &t : FSecaoItens) {
            if (PassaAdiante(t))
                continue;
            if (t.Linha > lAnterior)
                ++lLinha;
            lAnterior = t.Linha;
            ImprimirLinha(t, lLinha, pPagina, false, nullptr);
        }
        lLivre += n;
        d.Ir(d.Atual() + 1);
    }
}

// Each service takes exactly one line: its rows all print on lLinha, whatever their own Linha
// says, and only the first row's Linha sets where the block starts. Once the services run out,
// later pages leave the block empty.
void TOtr_PrintLayOutNotaFiscal::ImprimirServicos(const TPagina &pPagina)
{
    TDadosLayout &d = FConj[cServico].Dados;
    if (FSecaoServicos.isEmpty() || FMaxServicos < 1)
        return;
    const int l0 = FSecaoServicos.first().Linha;
    for (int lLinha = l0; d.Atual() < d.Quantidade() && lLinha <= l0 + FMaxServicos - 1; ++lLinha) {
        for (const TItemLayout &t : FSecaoServicos)
            if (!PassaAdiante(t))
                ImprimirLinha(t, lLinha, pPagina, false, nullptr);
        d.Ir(d.Atual() + 1);
    }
}
