/*
 * Turns the filters of a dynamic report into the names and values of its parameters, and finds the
 * keys and shown texts that its lookup filters need. A fixed table describes the lookup types, and
 * SetFieldLookupDef copies it into a dictionary that callers pass back to Consultar. The searches
 * themselves are registered by type at run time in a process-wide map under a mutex; Consultar
 * takes the condition from the dictionary and the search from the map. ComTodos and Opcoes work on
 * the raw text of an enumerated list. MontarParametros reads the screen through callbacks, so
 * nothing here touches a control directly.
 */
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"

#include <QHash>
#include <QMutex>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"

namespace {

// The shown text of a party: the trade name, or the legal name when it is blank.
const char *const kFantasiaOuRazao =
    "(case when (coalesce(FANTASIA, RAZAO_SOCIAL) = '') then RAZAO_SOCIAL else coalesce(FANTASIA, RAZAO_SOCIAL) end) "
    "as FANTASIA ";
// Unlike kFantasiaOuRazao, this falls back to the legal name just for a null trade name: an empty
// FANTASIA is shown empty.
const char *const kFantasia = "coalesce(FANTASIA, RAZAO_SOCIAL) as FANTASIA";
// A DESCRICAO of 350 characters is shown by its first 200; the cast fixes the width of the result
// column.
const char *const kDescricao200 = "CAST(SUBSTRING(DESCRICAO FROM 1 FOR 200) AS VARCHAR(200))";
const char *const kDescricao80 = "CAST(SUBSTRING(DESCRICAO FROM 1 FOR 80) AS VARCHAR(80))";
// For the tables that use this condition 0 is the active status, while the CADASTRO conditions
// below test STATUS = 1. The two must not be swapped.
const char *const kAtivo = "(STATUS = 0)";

// Plain pointers to literals, which lets kLookups be constexpr. Condicao is an empty text, not a
// null pointer, when the type has no condition, and Key may be a column other than ID, such as
// CODIGO or SIGLA.
struct TLinhaLookup {
    TRelDinamicoTipoLkp Tipo;
    const char *Tabela;
    const char *Key;
    const char *Result;
    const char *Condicao;
};

// The described lookup types, in the order they are added. ECF (19 to 21) and
// the types from 82 on have no description.
constexpr TLinhaLookup kLookups[] = {
    {RelDinTpLkp_Apuracao, "REPN_APURACAO", "ID", "DATA_INI", ""},
    {RelDinTpLkp_Bancos, "BANCO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_BaseLegal, "BASE_LEGAL", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_BaseLegalDescricao, "BASE_LEGAL_DESCRICAO", "ID", kDescricao200, ""},
    {RelDinTpLkp_CFOP, "CFOP", "ID", "CFOP", ""},
    {RelDinTpLkp_CFOP_Codigo, "CFOP", "CFOP", "CFOP", ""},
    {RelDinTpLkp_Cartao, "CARTAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_CentroCusto, "CAD_CONTAS_ITEM", "ID", "NOME", kAtivo},
    {RelDinTpLkp_Cidade, "UF_MUNICIPIO_IBGE", "CODIGO_MUNICIPIO", "MUNICIPIO", ""},
    {RelDinTpLkp_ClasseTerapeuta, "MED_CLASSE_TERAPEUTA", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ClassificacaoFiscal, "CLASSIFICACAO_FISCAL", "ID", kDescricao80, ""},
    {RelDinTpLkp_Cliente, "CADASTRO", "ID", kFantasiaOuRazao, "(CHK_CLIENTE = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_ClienteFornecedor, "CADASTRO", "ID", kFantasiaOuRazao,
     "(CHK_FORNECEDOR = 'S' or CHK_CLIENTE = 'S') and (STATUS = 1)"},
    {RelDinTpLkp_CodigoCredenciadora, "CARTAO_CREDENCIADORA", "CODIGO", "RAZAO_SOCIAL", ""},
    {RelDinTpLkp_ContaReceber, "CONTA", "ID", "DOCUMENTO", "(ORIGEM = 0)"},
    {RelDinTpLkp_ContaPagar, "CONTA", "ID", "DOCUMENTO", "(ORIGEM = 1)"},
    {RelDinTpLkp_ContaCorrente, "CONTA_CORRENTE", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Credenciadora, "CARTAO_CREDENCIADORA", "ID", "RAZAO_SOCIAL", ""},
    {RelDinTpLkp_Departamento, "CADASTRO_DEPARTAMENTO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Empresa, "CADASTRO", "ID", kFantasia, "(CHK_EMPRESA = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_EmpresaGrupo, "CADASTRO_GRUPO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_EnquadramentoIPI, "CODIGO_ENQUADRAMENTO_IPI", "CODIGO", kDescricao200, ""},
    {RelDinTpLkp_Estado, "UF_MUNICIPIO_IBGE", "UF", "UF", ""},
    {RelDinTpLkp_FCP, "FCP", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_FaturaPrazo, "FATURA_PRAZO", "ID", "DESCRICAO", kAtivo},
    {RelDinTpLkp_Fornecedor, "CADASTRO", "ID", kFantasia, "(CHK_FORNECEDOR = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_Funcao, "CADASTRO_FUNCAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Funcionario, "CADASTRO", "ID", kFantasia, "(CHK_FUNCIONARIO = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_HorarioREP, "REPN_HORARIO", "CODIGO", "DESCRICAO", ""},
    {RelDinTpLkp_ICMS, "ICMS", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Laboratorio, "MED_LABORATORIO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ListaServicoMunicipal, "LISTA_SERVICO_MUNICIPAL", "ID", kDescricao80, ""},
    {RelDinTpLkp_ListaServicoNacional, "LISTA_SERVICO_NACIONAL", "ID", kDescricao80, ""},
    {RelDinTpLkp_Moeda, "MOEDA", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_NotaFiscal, "NOTA_FISCAL", "ID", "NRO_NOTA", ""},
    {RelDinTpLkp_OperacaoBaseLegal, "OPERACAO_ST", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_OperacaoFinanceira, "OPERACAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Operacao_ST, "OPERACAO_ST", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_PedidoSituacao, "PEDIDO_SITUACAO", "ID", "DESCRICAO", kAtivo},
    {RelDinTpLkp_PrincipioAtivo, "MED_PRINCIPIO_ATIVO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Produto, "PRODUTO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoColecao, "PRODUTO_COLECAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoCor, "PRODUTO_COR", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoEspecificacao, "PRODUTO_ESPECIFICACAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoFiscalGrupo, "PRODUTO_FISCAL_GRUPO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoGrade, "PRODUTO_GRADE", "ID", "DESCRICAO", kAtivo},
    {RelDinTpLkp_ProdutoGrupo, "PRODUTO_GRUPO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoIngrediente, "PRODUTO", "ID", "DESCRICAO", "(STATUS = 0) AND (TIPO = 15)"},
    {RelDinTpLkp_ProdutoKit, "PRODUTO_KIT", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoLaboratorio, "PRODUTO_MARCA", "CODIGO", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoListaImpressao, "PRODUTO_LISTA", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoMarca, "PRODUTO_MARCA", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoRefeicao, "PRODUTO", "ID", "DESCRICAO", "(STATUS = 0) AND (TIPO = 13)"},
    {RelDinTpLkp_ProdutoSubgrupo, "PRODUTO_SUBGRUPO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoTamanho, "PRODUTO_TAMANHO", "ID", "TAMANHO", ""},
    {RelDinTpLkp_ProdutoUnidade, "PRODUTO_UNIDADE", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoUnidadeSigla, "PRODUTO_UNIDADE", "SIGLA", "DESCRICAO", ""},
    {RelDinTpLkp_RamoAtividade, "CADASTRO_RAMO_ATIVIDADE", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Regiao, "REGIAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Servico, "PRODUTO", "ID", "DESCRICAO", "(STATUS = 0) AND (TIPO = 1)"},
    {RelDinTpLkp_SituacaoTributaria, "SITUACAO_TRIB", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_TabelaPreco, "TABELA_PRECO", "ID", "DESCRICAO", kAtivo},
    {RelDinTpLkp_Terminal, "TERMINAL", "ID", "COD_TERMINAL", kAtivo},
    {RelDinTpLkp_TerminalNumero, "TERMINAL", "ID", "COD_TERMINAL", ""},
    {RelDinTpLkp_TipoPagamento, "TIPO_PAGAMENTO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_TipoPedido, "TIPO_PEDIDO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Transportadora, "CADASTRO", "ID", kFantasiaOuRazao, "(CHK_TRANSPORTADORA = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_TransportadoraPlaca, "CADASTRO_VEICULO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Usuario, "SYS_USUARIO", "ID", "NOME", kAtivo},
    {RelDinTpLkp_VendedorExterno, "CADASTRO", "ID", kFantasiaOuRazao,
     "(CHK_VENDEDOR = 'S') AND (STATUS = 1) AND (TIPO_VENDEDOR = 1)"},
    {RelDinTpLkp_VendedorInterno, "CADASTRO", "ID", kFantasiaOuRazao,
     "(CHK_VENDEDOR = 'S') AND (STATUS = 1) AND (TIPO_VENDEDOR = 0)"},
    {RelDinTpLkp_Vendedor, "CADASTRO", "ID", kFantasiaOuRazao, "(CHK_VENDEDOR = 'S') AND (STATUS = 1)"},
    {RelDinTpLkp_Promocao, "PEDIDO_PROMOCAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ModuloEcommerce, "ECM_MODULO", "ID", "NOME_MODULO", ""},
    {RelDinTpLkp_Versao, "VERSAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_OSSituacao, "OS_SITUACAO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_Sistema, "SISTEMA", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_ProdutoDepartamento, "PRODUTO_DEPARTAMENTO", "ID", "DESCRICAO", ""},
    {RelDinTpLkp_GrupoVenda, "CADASTRO_GRUPO_VENDA", "ID", "DESCRICAO", ""},
};

// Tells a type that has a row in kLookups from one that has none. Consultar needs this just to
// choose its error message, so a linear scan is enough.
bool Descrito(TRelDinamicoTipoLkp pTipo)
{
    for (const TLinhaLookup &l : kLookups)
        if (l.Tipo == pTipo)
            return true;
    return false;
}

// Trava guards Membros: whoever reads or changes the map holds it for the length of that one
// access.
struct TConsultas {
    QMutex Trava;
    QHash<TRelDinamicoTipoLkp, TConsultaRelatorio> Membros;
};

// The map is built on the first call, and C++ makes that construction thread-safe. A registration
// made during static initialisation therefore finds it ready, whatever the order of the source
// files.
TConsultas &Consultas()
{
    static TConsultas lConsultas;
    return lConsultas;
}

const char *const kContate = ". Contate a Zelnar Sistemas.";

}  // namespace

void TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(TFieldLookupDef &pLookupDefs)
{
    // The check also catches a type listed twice in kLookups. Rows added before the exception stay
    // in the dictionary, so after a failure it is partly filled.
    for (const TLinhaLookup &l : kLookups) {
        if (pLookupDefs.contains(l.Tipo))
            throw TExceptionErroInterno(QStringLiteral("Tipo de lookup já registrado: %1").arg(NomeTipoLookup(l.Tipo)));
        pLookupDefs.insert(l.Tipo, {QString::fromLatin1(l.Tabela), QString::fromLatin1(l.Key),
                                    QString::fromLatin1(l.Result), QString::fromLatin1(l.Condicao)});
    }
}

TTipoLookupRecord TOtr_RelatorioDinamicoUtils::GetTipoLookupRecord(const TFieldLookupDef &pLookupDefs,
                                                                   TRelDinamicoTipoLkp pTipoLookup)
{
    // The leading :: picks the free function. Without it the name would resolve to this same
    // method, which would call itself without end.
    return ::GetTipoLookupRecord(pLookupDefs, pTipoLookup);
}

// Gives the operator's choice as text: a search returning 42 gives "42", one returning the text
// "SP" gives "SP", and a null or empty result gives an empty string. An integer 0 is not turned
// into an empty string; it comes back as "0".
QString TOtr_RelatorioDinamicoUtils::Consultar(const TFieldLookupDef &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup)
{
    const TTipoLookupRecord lLookup = GetTipoLookupRecord(pLookupDefs, pTipoLookup);
    TConsultaRelatorio lMembro;
    {
        // The lock covers just the copying of the search. It is released before the search runs,
        // because the search may keep a window open for long, and registering or removing a search
        // meanwhile would block on the same non-recursive mutex.
        QMutexLocker l(&Consultas().Trava);
        lMembro = Consultas().Membros.value(pTipoLookup);
    }
    // value() returns an empty function for a type that is not in the map, and an empty function
    // tests false. The two messages below separate a type of kLookups without a search from a type
    // that kLookups does not know.
    if (!lMembro) {
        // A described type whose search is not built yet has no lookup for the operator.
        if (Descrito(pTipoLookup))
            throw TExceptionErroInterno(QStringLiteral("Lookup nao implementado para o campo ") +
                                        NomeTipoLookup(pTipoLookup) + QLatin1String(kContate));
        throw TExceptionErroInterno(QStringLiteral("Filtro nao previsto.\rContate a Zelnar Sistemas para a "
                                                   "atualizacao do sistema.\rCodigo do erro: ") +
                                    QString::number(int(pTipoLookup)));
    }
    // The search gets the condition alone; table, key and shown text of the lookup are not passed
    // to it.
    const Variant lChave = lMembro(lLookup.Condicao);
    if (lChave.IsNull() || lChave.IsEmpty())
        return QString();
    // Text keys are returned as they are, without trimming or conversion. What remains is read as
    // a 64-bit integer.
    if (VarIsStr(lChave))
        return lChave.AsString();
    return QString::number(lChave.AsInt64());
}

QString TOtr_RelatorioDinamicoUtils::Consultar(const TFieldLookupDef &pLookupDefs, const TFiltro *pFiltro)
{
    // pFiltro must not be null: its TipoLookup is read without a test.
    return Consultar(pLookupDefs, pFiltro->TipoLookup);
}

// A second registration of the same type replaces the first, since the hash holds one search per
// type. The function is moved into the map, which then owns it and whatever it captured.
void TOtr_RelatorioDinamicoUtils::RegistrarConsulta(TRelDinamicoTipoLkp pTipoLookup, TConsultaRelatorio pConsulta)
{
    QMutexLocker l(&Consultas().Trava);
    Consultas().Membros.insert(pTipoLookup, std::move(pConsulta));
}

// Removing a type that was never registered changes nothing. A search already copied out by
// Consultar still runs to its end.
void TOtr_RelatorioDinamicoUtils::RemoverConsulta(TRelDinamicoTipoLkp pTipoLookup)
{
    QMutexLocker l(&Consultas().Trava);
    Consultas().Membros.remove(pTipoLookup);
}

// A blank key is answered with null before the database is asked. Otherwise the trimmed text is
// the value searched for, so " 15 " finds the same row as "15".
Variant TOtr_RelatorioDinamicoUtils::DescricaoDaChave(const TTipoLookupRecord &pLookup, const QString &pChave)
{
    if (pChave.trimmed().isEmpty())
        return Variant::Null();
    return TBaseDadosPadrao::BD()->GetLookup(Variant(pChave.trimmed()), pLookup.Key, pLookup.Tabela, pLookup.Result,
                                            pLookup.Condicao, nullptr, true);
}

// Decides by the type of the value, not just by its presence: the number 0 is refused but the text
// "0" is accepted, because texts are tested for blankness alone. Types outside date, text and
// number are refused.
bool TOtr_RelatorioDinamicoUtils::DescricaoValida(const Variant &pDescricao)
{
    if (pDescricao.IsNull() || pDescricao.IsEmpty())
        return false;
    // Dates leave here, before the numeric test, so a date is valid whatever its value.
    if (pDescricao.VarType() == varDate)
        return true;
    if (VarIsStr(pDescricao))
        return !pDescricao.AsString().trimmed().isEmpty();
    if (VarIsNumeric(pDescricao))
        return pDescricao.AsDouble() != 0;
    return false;
}

// For example "{A:1,B:2}" gives A with value 1 and B with value 2. Texts and values are not
// trimmed, so a space after a comma becomes part of the next text.
QList<TOpcaoFiltro> TOtr_RelatorioDinamicoUtils::Opcoes(const QString &pTipoEnumerado)
{
    QString lTexto = pTipoEnumerado;
    // The framing characters are removed wherever they stand, so a choice cannot show a brace or
    // bracket in its text.
    for (const QChar c : {QLatin1Char('{'), QLatin1Char('}'), QLatin1Char('['), QLatin1Char(']')})
        lTexto.remove(c);
    QList<TOpcaoFiltro> lOpcoes;
    // Splitting an empty text would yield one empty item, so an empty list is returned here
    // instead.
    if (lTexto.trimmed().isEmpty())
        return lOpcoes;
    for (const QString &lItem : lTexto.split(QLatin1Char(','))) {
        const int p = lItem.indexOf(QLatin1Char(':'));
        lOpcoes.append(p < 0 ? TOpcaoFiltro{lItem, QString()} : TOpcaoFiltro{lItem.left(p), lItem.mid(p + 1)});
    }
    return lOpcoes;
}

QString TOtr_RelatorioDinamicoUtils::ComTodos(const QString &pTipoEnumerado, TRelDinamicoTipoDado pTipoDado)
{
    if (pTipoEnumerado.trimmed().isEmpty() || pTipoDado == RelDinTpDt_DataPeriodoComposto ||
        pTipoDado == RelDinTpDt_EnumeradoSemTodos || pTipoEnumerado.toUpper().contains(QLatin1String("TODOS:-1")))
        return pTipoEnumerado;
    QString lTexto = pTipoEnumerado;
    return lTexto.insert(qMin(2, int(lTexto.size())), QStringLiteral("Todos:-1,"));
}

// The steps build on each other: the lower-casing comes first and the capitals are put back
// afterwards. "GRUPO PRODUTO" becomes "Grupo Produto", while "DATA DE ENTRADA" becomes "Data de
// entrada".
QString TOtr_RelatorioDinamicoUtils::FormatarDescricao(const QString &pTexto)
{
    QString s = TPZ_String::SemAcento(pTexto.trimmed()).toLower();
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    // The lower-casing above has also turned "(D)" into "(d)"; the first such mark gets its
    // capital back.
    const int d = s.indexOf(QLatin1String("(d)"));
    if (d >= 0)
        s.replace(d, 3, QStringLiteral("(D)"));
    // Exactly one space means two words. In "Vendas (D)" the second word starts with a
    // parenthesis, which toUpper leaves as it is.
    if (s.count(QLatin1Char(' ')) == 1) {
        const int p = s.indexOf(QLatin1Char(' ')) + 1;
        if (p < s.size())
            s[p] = s[p].toUpper();
    }
    return s;
}

// These are the types whose second value is sent as a parameter of its own, under ParametroNome2;
// for a month and year filter that value is the year.
bool TOtr_RelatorioDinamicoUtils::EhPeriodo(TRelDinamicoTipoDado pTipo)
{
    return pTipo == RelDinTpDt_DataPeriodo || pTipo == RelDinTpDt_DataPeriodoComposto || pTipo == RelDinTpDt_DataMesAno;
}

// A manual period from 01/01 to 31/01 adds ParametroNome2 = 31/01, then ParametroNome = 01/01,
// then ParametroAtivacao = S. If a mandatory filter raises, both lists still hold the parameters
// of the filters before it, so they must not be used after an exception.
void TOtr_RelatorioDinamicoUtils::MontarParametros(const QList<TFiltro *> &pFiltros,
                                                   const std::function<TLeituraFiltro(const TFiltro *)> &pLer,
                                                   const std::function<void(const TFiltro *, int)> &pFocar,
                                                   TParametroNomes &pNomes, TParametroValores &pValores)
{
    pNomes.clear();
    pValores.clear();
    // Names and values are appended together and nowhere else, which keeps both lists the same
    // length with equal positions belonging together.
    const auto lAdicionar = [&](const QString &pNome, const Variant &pValor) {
        pNomes << pNome;
        pValores.push_back(pValor);
    };
    for (const TFiltro *f : pFiltros) {
        const TLeituraFiltro l = pLer(f);
        // Just manual filters can be refused for being empty. With both controls empty the focus
        // goes to A; pFocar itself may be unset.
        if (f->Obrigatorio && f->FiltroManual && (l.VazioA || l.VazioB)) {
            if (pFocar)
                pFocar(f, l.VazioA ? 0 : 1);
            throw TExceptionValidacao(QStringLiteral("O filtro '") + FormatarDescricao(f->Descricao) +
                                      QStringLiteral("' é obrigatório."));
        }
        // A filter that is not manual sends its activation alone. Whatever is not exactly "S" is
        // sent as "N".
        if (!f->FiltroManual) {
            lAdicionar(f->ParametroAtivacao, l.ValorA.AsString() == QLatin1String("S") ? QStringLiteral("S")
                                                                                         : QStringLiteral("N"));
            continue;
        }
        // An optional filter left empty keeps these defaults: a null value and activation N.
        // ParametroNome2 is sent just when both controls are filled.
        QString lAtivacao = QStringLiteral("N");
        Variant lValor = Variant::Null();
        if (!l.VazioA && !l.VazioB) {
            // Choosing the option for every value switches the filter off but still sends the
            // value chosen, for example -1 with activation N.
            lAtivacao = l.TodosA ? QStringLiteral("N") : QStringLiteral("S");
            lValor = l.ValorA;
            if (EhPeriodo(f->TipoDado))
                lAdicionar(f->ParametroNome2, l.ValorB);
            // A composite period sends the value of its chosen option as the activation, in place
            // of S or N.
            if (f->TipoDado == RelDinTpDt_DataPeriodoComposto)
                lAtivacao = l.ValorC;
        }
        lAdicionar(f->ParametroNome, lValor);
        lAdicionar(f->ParametroAtivacao, lAtivacao);
    }
}
