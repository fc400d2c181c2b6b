/*
 * Keeps one in-memory table of settings for each quick-registration kind: which table and
 * generator it uses, how its rows are read, which full screen it belongs to and how its extra key
 * or type value is obtained. The table is filled on the first read through Entrada, so callers
 * need no set-up call. SetValor then swaps a single entry's value getter, and the getters run when
 * a caller invokes them, not when the table is filled. Caption is separate: it looks up a dialog
 * title by the same kind number and never touches the table.
 */
#include "links/uT_TipoCadastroSimplificado.h"

#include <array>

#include "consulta/bPZ_Consulta.h"

namespace {

// The array has 14 slots, one per enumerator of TCadSimpTipoLkp, and is indexed by the enumerator
// itself. A new kind needs a larger size here, an assignment in INICIALIZAR and a text in Caption.
std::array<TSimplificadoTipoLkp, 14> &Registro()
{
    // Being local to the function, the array is built on first use, so code running during static
    // initialisation can reach it too.
    static std::array<TSimplificadoTipoLkp, 14> lRegistro;
    return lRegistro;
}

// Builds an entry that is read by its own ID: "REGIAO" gives "select * from REGIAO where ID =
// :ID". TipoConsulta stays empty and both getters stay unset; calling an unset std::function
// throws, so look at TipoConsulta before using them.
TSimplificadoTipoLkp Simples(const char *pTabela, const char *pGerador, const char *pModulo)
{
    const QString t = QLatin1String(pTabela);
    return {t, QLatin1String(pGerador), QStringLiteral("ID"), QStringLiteral("select * from %1 where ID = :ID").arg(t),
            QLatin1String(pModulo), QStringLiteral("DESCRICAO"), QString(), QString(), {}, {}};
}

// Turns a plain entry into one that also carries a type column and value. The entry is taken by
// value, so the same base can be passed several times without one result changing another.
TSimplificadoTipoLkp PorTipo(TSimplificadoTipoLkp e, const char *pCampo, TabsGetFieldValor pValor)
{
    e.TipoConsulta = QStringLiteral("Tipo");
    const QString c = QLatin1String(pCampo);
    // The lambda holds its own copy of the name, so it does not depend on pCampo after this
    // function returns.
    e.GetFieldName = [c] { return c; };
    e.GetFieldValor = std::move(pValor);
    return e;
}

}  // namespace

// Running this again rewrites the whole table, including any getter installed by SetValor.
void TTipoCadastroSimplificadoInitialization::INICIALIZAR()
{
    auto &r = Registro();
    r[TpLkp_RamoAtividade] = Simples("CADASTRO_RAMO_ATIVIDADE", "GEN_CADASTRO_RAMO_ATIVIDADE", "TfCad_Ramo_Atividade");
    r[TpLkp_Regiao] = Simples("REGIAO", "GEN_REGIAO", "TfCad_Regiao");
    r[TpLkp_EmpresaGrupo] = PorTipo(Simples("CADASTRO_GRUPO", "GEN_CADASTRO_GRUPO", "TfCad_EmpresasGrupo"), "STATUS",
                                    [] { return Variant(1); });
    r[TpLkp_Funcao] = Simples("CADASTRO_FUNCAO", "GEN_CADASTRO_FUNCAO", "TfCad_Funcao");
    r[TpLkp_Escola] = Simples("CADASTRO_ESCOLA", "GEN_CADASTRO_ESCOLA", "TfCad_Escola");
    r[TpLkp_SerieEscolar] = Simples("LISTA_ESCOLAR_SERIE", "GEN_LISTA_ESCOLAR_SERIE", "TfCad_Serie");
    r[TpLkp_SerieEscolar].SQL_Select = QStringLiteral("select * from LISTA_ESCOLAR_SERIE  where ID = :ID");

    TSimplificadoTipoLkp s = Simples("PRODUTO_SUBGRUPO", "GEN_PRODUTO_SUBGRUPO_ID", "TfCad_ProdutoGrupoSubGrupo");
    // Selects by the parent group instead of by ID, which is why the entry is marked MestreDetalhe
    // and its getters name and supply the group key.
    s.SQL_Select = QStringLiteral("select * from PRODUTO_SUBGRUPO where FK_PRODUTO_GRUPO = :FK_PRODUTO_GRUPO");
    s.TipoConsulta = QStringLiteral("MestreDetalhe");
    s.GetFieldName = [] { return QStringLiteral("FK_PRODUTO_GRUPO"); };
    // ProdutoGrupo is called each time the getter runs, so the entry holds no group value fixed at
    // fill time.
    s.GetFieldValor = [] { return Variant(TPZ_Consulta::ProdutoGrupo()); };
    r[TpLkp_ProdutoSubgrupo] = s;

    TSimplificadoTipoLkp c = Simples("CAD_CONTAS_ITEM", "GEN_CAD_CONTAS_ITEM", "TfCad_CentroCusto");
    c.SQL_Select = QStringLiteral("select\r  CadCtaIt.*\rfrom CAD_CONTAS_ITEM CadCtaIt\r"
                                  "where CadCtaIt.FK_CAD_CONTAS = :CAD_CONTAS_ID\rOrder By CadCtaIt.CODIGO");
    c.NomeCampo = QStringLiteral("NOME");
    c.TipoConsulta = QStringLiteral("MestreDetalhe");
    c.GetFieldName = [] { return QStringLiteral("FK_CAD_CONTAS"); };
    c.GetFieldValor = [] { return Variant(TPZ_Consulta::CadContas(CadCta_CentroCusto)); };
    r[TpLkp_CentroCusto] = c;

    // One base is copied into the three operation kinds. They share table, generator and screen,
    // and differ only in the value their getter returns: 255, 1 or 0.
    const TSimplificadoTipoLkp o = Simples("OPERACAO", "GEN_OPERACAO_ID", "TfCad_OperacaoFinanceira");
    // The operation kind the operator picks arrives with the links' registration (a screen).
    r[TpLkp_Operacao] = PorTipo(o, "TIPO", [] { return Variant(255); });
    r[TpLkp_OperacaoCredito] = PorTipo(o, "TIPO", [] { return Variant(1); });
    r[TpLkp_OperacaoDebito] = PorTipo(o, "TIPO", [] { return Variant(0); });
    // Payment types keep the generator their table was created with.
    r[TpLkp_TipoPagamento] = PorTipo(Simples("TIPO_PAGAMENTO", "GEN_TIPO_PAGAMENTO", "TfCad_TipoPagamento"), "TIPO",
                                     [] { return Variant(255); });
    r[TpLkp_PedidoSituacao] = PorTipo(Simples("PEDIDO_SITUACAO", "GEN_PEDIDO_SITUACAO", "TfCad_PedidoSituacao"),
                                      "TIPO_PEDIDO", [] { return Variant(0); });
    r[TpLkp_GrupoFiscal] = Simples("PRODUTO_FISCAL_GRUPO", "GEN_PRODUTO_FISCAL_GRUPO", "TfCad_ProdutoFiscalGrupo");
}

const TSimplificadoTipoLkp &TTipoCadastroSimplificadoInitialization::Entrada(TCadSimpTipoLkp pTipo)
{
    // An empty table name in the first slot means the table was not filled yet, so that entry must
    // keep a non-empty name or each read would refill everything and drop what SetValor installed.
    if (Registro()[TpLkp_RamoAtividade].TableName.isEmpty())
        INICIALIZAR();
    // at() throws std::out_of_range for a kind outside the array.
    return Registro().at(size_t(pTipo));
}

void TTipoCadastroSimplificadoInitialization::SetValor(TCadSimpTipoLkp pTipo, const TabsGetFieldValor &pValor)
{
    // Called for its side effects: it fills the table first, so a later fill cannot overwrite the
    // new getter, and it rejects a bad kind before the unchecked index below.
    Entrada(pTipo);
    Registro()[size_t(pTipo)].GetFieldValor = pValor;
}

QString TTipoCadastroSimplificadoInitialization::Caption(int pTipo)
{
    // Texts stand in enumerator order. Positions 8, 9 and 10 repeat one caption because the three
    // operation kinds share a screen.
    static const char *const kCaptions[] = {
        "Cadastro de Ramo Atividade [ESC] para fechar",      "Cadastro de Região [ESC] para fechar",
        "Cadastro de Grupo de Empresa [ESC] para fechar",    "Cadastro de Função [ESC] para fechar",
        "Cadastro de Escola [ESC] para fechar",              "Cadastro de Serie Escolar [ESC] para fechar",
        "Cadastro de Grupo/Subgrupo [ESC] para fechar",      "Cadastro de Centro de Custo [ESC] para fechar",
        "Cadastro de Operação Financeira [ESC] para fechar", "Cadastro de Operação Financeira [ESC] para fechar",
        "Cadastro de Operação Financeira [ESC] para fechar", "Cadastro de Tipo de Pagamento [ESC] para fechar",
        "Cadastro de Situação de Pedido [ESC] para fechar",  "Cadastro de Grupo Fiscal [ESC] para fechar",
    };
    if (pTipo < 0 || pTipo >= int(std::size(kCaptions)))
        return QStringLiteral("Informação Simplificada");
    return QString::fromUtf8(kCaptions[pTipo]);
}
