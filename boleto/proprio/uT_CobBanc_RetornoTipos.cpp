/*
 * Translates the numeric or text codes of bank return files into descriptions and types, lists the
 * commands a bank accepts, and decides whether an instruction may be given to a title. The numeric
 * lookups first ask UsaPonte: a bridge bank is answered by its interface object, the others by
 * constant tables, indexed on first use. The web-service class skips that choice and scans its own
 * tables by text code. GetTiposRetorno turns a title's codes into the list of types that
 * PermiteInstrucao weighs against the permission rows.
 */
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"

#include <QHash>

#include <cstdio>
#include <cstdlib>

#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// The members here, 2 to 14, are the same ones that have a row in kPermissoes; a new instruction
// needs an entry in both to have a text and be permitted.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kDescricaoInstrucao[] = {
    {"2", 2, "Pedido de Baixa"},
    {"3", 3, "Conceder Abatimento"},
    {"4", 4, "Cancelar Abatimento"},
    {"5", 5, "Alteração de Vencimento"},
    {"6", 6, "Pedido de Protesto"},
    {"7", 7, "Sustar Protesto"},
    {"8", 8, "Sustar Protesto e Baixar Título"},
    {"9", 9, "Sustar Protesto e Manter Título em Carteira"},
    {"10", 10, "Conceder Desconto"},
    {"11", 11, "Cancelar Desconto"},
    {"12", 12, "Alterar Outros Dados"},
    {"13", 13, "Não Protestar"},
    {"14", 14, "Negativação Expressa"},
};

constexpr TCodigoTexto<int> kDescricaoSucessoErro[] = {
    {"0", 0, "Aceito"},
    {"1", 1, "Recusado"},
    {"2", 2, "Erro"},
};

// RetornoComErro compares whole strings, case and accents included, so a description that differs
// by one letter is not taken as an error.
constexpr const char *kDescricoesErro[] = {
    "Entrada rejeitada",
    "Baixa rejeitada",
    "Instruções rejeitadas",
    "Alteração/Exclusão de dados rejeitada",
    "Alteração de dados rejeitada",
    "Transferência de carteira rejeitada",
};

// Packs ordinals into one bit each, so Tipos({1, 5}) is 2 + 32 = 34. Ordinals must lie between 0
// and 31; in the constexpr table below, a larger one does not compile.
constexpr quint32 Tipos(std::initializer_list<int> AOrdinais)
{
    quint32 r = 0;
    for (int o : AOrdinais)
        r |= quint32(1) << o;
    return r;
}

// clang-format off
constexpr TCNABPermissaoInstrucao kPermissoes[] = {
    { 2, Tipos({0}),     Tipos({1, 5}),              Tipos({2})},
    { 3, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    { 4, Tipos({0, 7}),  Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    { 5, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    { 6, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    { 7, Tipos({0, 13}), Tipos({1, 4, 5, 10, 15}),   Tipos({2, 7, 8, 9, 13})},
    { 8, Tipos({0, 13}), Tipos({1, 5}),              Tipos({2, 7, 8, 9, 13})},
    { 9, Tipos({0, 13}), Tipos({1, 5}),              Tipos({2, 7, 8, 9, 13})},
    {10, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    {11, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    {12, Tipos({0}),     Tipos({1, 4, 5, 10, 15}),   Tipos({2, 6})},
    {13, Tipos({0}),     Tipos({1, 5}),              Tipos({2, 7, 8, 9, 13})},
    {14, Tipos({0}),     Tipos({1, 5}),              Tipos({2, 7, 8, 9, 13})},
};
// clang-format on

// Banks 8 and 33 share Santander's (353) file rows.
qint32 BancoDasTabelas(qint32 pBanco) { return pBanco == 8 || pBanco == 33 ? 353 : pBanco; }

// 33 becomes "033", the three-character form in which the factory is asked for a bank.
QString CodigoBanco(qint32 pBanco) { return QString::number(pBanco).rightJustified(3, u'0'); }

// Whether the bank answers through the boleto component's bridge. The factory's answer never
// changes, so each thread keeps it per bank; a refusal is not kept and raises every time.
bool UsaPonte(qint32 pBanco)
{
    // One hash per thread, so reading and filling it needs no lock.
    thread_local QHash<qint32, bool> lRespostas;
    const auto i = lRespostas.constFind(pBanco);
    if (i != lRespostas.constEnd())
        return *i;
    const bool lPonte = T_InterfaceArquivoFactory::UsaPonte(CodigoBanco(pBanco));
    lRespostas.insert(pBanco, lPonte);
    return lPonte;
}

// A code of the tables read as a whole number.
int Inteiro(const char *ACodigo) { return int(std::strtol(ACodigo, nullptr, 10)); }

// The bank fills the high 32 bits and the code the low ones: bank 1 with code 6 gives 4294967296 +
// 6. The cast of the code to quint32 matters, since a negative code would otherwise spread its
// sign bits over the bank.
quint64 Chave(qint32 ABanco, qint32 ACodigo) { return (quint64(quint32(ABanco)) << 32) | quint32(ACodigo); }

// The first row of each (bank, code) of the return table with its place in the table, so a
// bank's row and a bank-0 row for one code are settled by table order, as a scan would.
struct TEntradaRetorno {
    // Counted over the whole table, not within one bank, so rows of different banks can be
    // compared.
    int Ordem = 0;
    TCNABFunctionRecord Resultado;
};

const QHash<quint64, TEntradaRetorno> &IndiceRetorno()
{
    // Initialisation of a local static runs once even when several threads arrive together; after
    // that the index is only read.
    static const QHash<quint64, TEntradaRetorno> lIndice = [] {
        QHash<quint64, TEntradaRetorno> r;
        int lOrdem = 0;
        for (const auto &b : CNABTabelaRetorno())
            for (const auto &l : b.Linhas) {
                // Keyed by number, so codes written "06" and "6" share key 6, while the result
                // keeps the code as the table writes it.
                const quint64 k = Chave(b.Banco, Inteiro(l.Codigo));
                // QHash::insert would replace an earlier entry, so this test is what makes the
                // first row win.
                if (!r.contains(k))
                    r.insert(k, {lOrdem, {QString::fromLatin1(l.Codigo), QString::fromUtf8(l.Texto), l.Membro}});
                // Advances for skipped duplicates as well, which keeps it equal to the row's place
                // in the table.
                ++lOrdem;
            }
        return r;
    }();
    return lIndice;
}

// The rows of each (bank, occurrence code) of the reason table, in table order; which of
// them answers depends on the return code.
struct TEntradaOcorrencia {
    // A view, not a copy: the table's text has to outlive the index.
    QLatin1StringView Retornos;
    TCNABFunctionRecord Resultado;
};

const QHash<quint64, QList<TEntradaOcorrencia>> &IndiceOcorrencia()
{
    static const QHash<quint64, QList<TEntradaOcorrencia>> lIndice = [] {
        QHash<quint64, QList<TEntradaOcorrencia>> r;
        for (const auto &b : CNABTabelaOcorrencia())
            for (const auto &l : b.Linhas) {
                // In this table the third column is not a type but the "|"-separated list of
                // return codes the row applies to; the result's Tipo therefore keeps its default.
                TEntradaOcorrencia e{QLatin1StringView(l.Membro), {}};
                e.Resultado.Codigo = QString::fromLatin1(l.Codigo);
                e.Resultado.Descricao = QString::fromUtf8(l.Texto);
                // Appending keeps table order, on which GetValueOcorrenciaAntigo relies when
                // several rows fit.
                r[Chave(b.Banco, Inteiro(l.Codigo))].append(e);
            }
        return r;
    }();
    return lIndice;
}

// True when ACodigo is one of the "|"-separated codes of ALista: "03" is in "03|26", "3"
// and "26|3" are not matches of each other's parts.
bool UmDosCodigos(QLatin1StringView ALista, QStringView ACodigo)
{
    qsizetype lInicio = 0;
    // For "03|26" the pieces are 0 to 2 and 3 to 5; the start then becomes 6, past the size of 5,
    // and the loop ends. With "<=" an empty piece after a final bar is still compared.
    while (lInicio <= ALista.size()) {
        qsizetype lFim = ALista.indexOf(u'|', lInicio);
        if (lFim < 0)
            lFim = ALista.size();
        if (ALista.sliced(lInicio, lFim - lInicio) == ACodigo)
            return true;
        lInicio = lFim + 1;
    }
    return false;
}

// Returns the first table of the bank, or null when it has none, so callers must test the result.
template <typename E>
const TCNABTabelaBanco<E> *TabelaDoBanco(std::span<const TCNABTabelaBanco<E>> ATabela, qint32 ABanco)
{
    for (const auto &b : ATabela)
        if (b.Banco == ABanco)
            return &b;
    return nullptr;
}

// Matches the bank number exactly as given: neither the sharing done by BancoDasTabelas nor the
// bank-0 rows apply to commands.
std::vector<TCNAB_Remessa> RemessasDe(std::span<const TCNABTabelaBanco<TCobBanc_TipoOcorrencia>> ATabela, qint32 pBanco)
{
    std::vector<TCNAB_Remessa> r;
    for (const auto &b : ATabela)
        if (b.Banco == pBanco)
            for (const auto &l : b.Linhas)
                r.push_back({pBanco, QString::fromLatin1(l.Codigo), l.Membro});
    return r;
}

}  // namespace

QString CNABDescricaoInstrucao(TCobBanc_TipoOcorrencia AInstrucao)
{
    return TextoDoMembro(kDescricaoInstrucao, AInstrucao);
}

QString CNABDescricaoSucessoErro(int ASucessoErro) { return TextoDoMembro(kDescricaoSucessoErro, ASucessoErro); }

// The span refers to a constant with static storage, so it can be kept for the whole run.
std::span<const TCNABPermissaoInstrucao> CNABTabelaPermissaoInstrucao() { return kPermissoes; }

TCNABFunctionRecord TCNABRetornoFunctions::GetValueRetorno(qint32 pBanco, qint32 pCodigo)
{
    if (!UsaPonte(pBanco))
        return GetValueRetornoAntigo(pBanco, pCodigo);
    TCNABFunctionRecord r;
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(CodigoBanco(pBanco));
    // The factory hands out the base interface, while these queries exist on the bridge class; an
    // object of another class leaves the record at its default.
    if (auto *lPonte = dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lInterface.get())) {
        const TCNAB_Retorno_Tipo lTipo = lPonte->GetRetorno(pCodigo);
        const QString lTexto = lPonte->GetDescricaoRetorno(pCodigo);
        // The text decides whether the code is known: with an empty one the type just read is
        // dropped and the default record is returned.
        if (!lTexto.isEmpty())
            r = {QString::number(pCodigo), lTexto, lTipo};
    }
    return r;
}

TCNABFunctionRecord TCNABRetornoFunctions::GetValueRetornoAntigo(qint32 pBanco, qint32 pCodigo)
{
    const QHash<quint64, TEntradaRetorno> &lIndice = IndiceRetorno();
    const auto lDoBanco = lIndice.constFind(Chave(BancoDasTabelas(pBanco), pCodigo));
    const auto lGeral = lIndice.constFind(Chave(0, pCodigo));
    const TEntradaRetorno *e = nullptr;
    if (lDoBanco != lIndice.constEnd())
        e = &*lDoBanco;
    // The earlier row wins, whichever bank it belongs to. With the bank's row at place 40 and the
    // bank-0 row at 12, the general one answers; at 55 it would not. For bank 0 both searches find
    // the same entry and the strict comparison keeps it.
    if (lGeral != lIndice.constEnd() && (!e || lGeral->Ordem < e->Ordem))
        e = &*lGeral;
    return e ? e->Resultado : TCNABFunctionRecord();
}

std::vector<TCNAB_Remessa> TCNABRetornoFunctions::GetRemessasBanco(qint32 pBanco)
{
    if (UsaPonte(pBanco)) {
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(CodigoBanco(pBanco));
        if (auto *lPonte = dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lInterface.get()))
            return lPonte->GetRemessasBanco();
        return {};
    }
    return RemessasDe(CNABTabelaRemessa(), pBanco);
}

TCNABFunctionRecord TCNABRetornoFunctions::GetValueOcorrencia(qint32 pBanco, qint32 pCodigo, qint32 pCodigoRetorno)
{
    if (!UsaPonte(pBanco))
        return GetValueOcorrenciaAntigo(pBanco, pCodigo, pCodigoRetorno);
    TCNABFunctionRecord r;
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(CodigoBanco(pBanco));
    if (auto *lPonte = dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lInterface.get())) {
        const QString lTexto = lPonte->GetDescricaoOcorrencia(pCodigo, pCodigoRetorno);
        // Only the code and text are filled in; a reason has no return type of its own, so Tipo
        // stays at its default.
        if (!lTexto.isEmpty()) {
            r.Codigo = QString::number(pCodigo);
            r.Descricao = lTexto;
        }
    }
    return r;
}

TCNABFunctionRecord TCNABRetornoFunctions::GetValueOcorrenciaAntigo(qint32 pBanco, qint32 pCodigo, qint32 pCodigoRetorno)
{
    const QHash<quint64, QList<TEntradaOcorrencia>> &lIndice = IndiceOcorrencia();
    const auto lLinhas = lIndice.constFind(Chave(BancoDasTabelas(pBanco), pCodigo));
    if (lLinhas == lIndice.constEnd())
        return {};
    // A return code of one digit is written with a leading zero, as the lists hold them.
    char lNumero[16];
    // The longest int, -2147483648, takes 11 characters plus the terminator, so 16 is enough for
    // both buffers. 3 becomes "03" and 26 stays "26"; a negative number has at least two
    // characters and gets no zero.
    const int lDigitos = std::snprintf(lNumero, sizeof lNumero, "%d", int(pCodigoRetorno));
    char16_t lTexto[16];
    qsizetype n = 0;
    if (lDigitos == 1)
        lTexto[n++] = u'0';
    for (int i = 0; i < lDigitos; ++i)
        lTexto[n++] = char16_t(lNumero[i]);
    // The text has no terminator, so the view must carry its length.
    const QStringView lRetorno(lTexto, n);
    // One occurrence code can have several rows with different meanings; the first whose list
    // holds the return code answers.
    for (const TEntradaOcorrencia &e : *lLinhas)
        if (UmDosCodigos(e.Retornos, lRetorno))
            return e.Resultado;
    return {};
}

QList<TCNAB_Retorno_Tipo> TCNABRetornoFunctions::GetTiposRetorno(qint32 pBanco, const QList<qint32> &pCodigos)
{
    QList<TCNAB_Retorno_Tipo> r;
    // Codes that are not found are left out, so the result can be shorter than pCodigos and its
    // positions need not match; order and repetitions are kept.
    for (qint32 c : pCodigos) {
        const TCNABFunctionRecord lRetorno = GetValueRetorno(pBanco, c);
        if (lRetorno.Encontrado())
            r.append(lRetorno.Tipo);
    }
    return r;
}

bool TCNABRetornoFunctions::RetornoComErro(const QString &pDescricao)
{
    for (const char *d : kDescricoesErro)
        if (pDescricao == QString::fromUtf8(d))
            return true;
    return false;
}

bool TCNABRetornoFunctions::PermiteInstrucao(TCobBanc_TipoOcorrencia pInstrucao, const QList<TCNAB_Retorno_Tipo> &pTipos,
                                             const QList<TCobBanc_TipoOcorrencia> &pPendentes)
{
    // Gathers the types into a mask with the same layout as the permission rows; repeated types
    // change nothing. Ordinals must be below 32 for the shift to be defined.
    quint32 lTipos = 0;
    for (TCNAB_Retorno_Tipo t : pTipos)
        lTipos |= quint32(1) << t;
    for (const TCNABPermissaoInstrucao &p : kPermissoes) {
        if (p.Instrucao != pInstrucao)
            continue;
        // All required bits must be present and no forbidden one. Instruction 7 requires types 0
        // and 13, mask 8193: a title with type 0 alone gives 1 and is refused. As each row
        // requires type 0, an empty pTipos is refused for every instruction.
        if ((lTipos & p.Requeridos) != p.Requeridos || (lTipos & p.Proibidos) != 0)
            return false;
        // Pending instructions are tested against their own mask: a pending 2 blocks all rows. The
        // limit of 32 guards the shift, so a larger member blocks nothing.
        for (TCobBanc_TipoOcorrencia k : pPendentes)
            if (k < 32 && (p.Bloqueios & (quint32(1) << k)))
                return false;
        return true;
    }
    // An instruction without a row is refused, not allowed by default.
    return false;
}

TCNABFunctionRecord TCnabRetornoFunctionsWs::GetValueRetorno(qint32 pBanco, const QString &pCodigo)
{
    // Codes are compared as text here, so "3" does not find "03", unlike the numeric index. There
    // is also no fallback to bank-0 rows and no sharing of rows between banks.
    if (const auto *b = TabelaDoBanco(CNABWsTabelaRetorno(), pBanco))
        for (const auto &l : b->Linhas)
            if (pCodigo == QLatin1StringView(l.Codigo))
                return {QString::fromLatin1(l.Codigo), QString::fromUtf8(l.Texto), l.Membro};
    return {};
}

std::vector<TCNAB_Remessa> TCnabRetornoFunctionsWs::GetRemessasBanco(qint32 pBanco)
{
    return RemessasDe(CNABWsTabelaRemessa(), pBanco);
}

QList<TCNAB_Retorno_Tipo> TCnabRetornoFunctionsWs::GetTiposRetorno(qint32 pBanco, const QStringList &pCodigos)
{
    QList<TCNAB_Retorno_Tipo> r;
    // Follows the same rule as the numeric version: unknown codes are skipped, so an empty result
    // can mean either no codes or none recognised.
    for (const QString &c : pCodigos) {
        const TCNABFunctionRecord lRetorno = GetValueRetorno(pBanco, c);
        if (lRetorno.Encontrado())
            r.append(lRetorno.Tipo);
    }
    return r;
}
