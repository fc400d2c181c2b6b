#include "produto/forms/TfOtr_AtualizacaoLoteInfoFiscal.h"

#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ComCtrls.h"
#include "TPZ_Fiscal.h"
#include "bPZ_Mensagem.h"
#include "if_Progress.h"
#include "produto/TOtr_AtualizacaoLote.h"
#include "produto/forms/CamposChaveLote.h"
#include "tributacao/forms/TfCns_BaseLegalDescricao.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TBaseLegalDestino.h"
#include "enums/TProgressOperacao.h"

using namespace CamposChaveLote;

namespace {

QPointer<TfOtr_AtualizacaoLoteInfoFiscal> gAberta;

TItensTela Origens(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::MercadoriaOrigemStr());
}
TItensTela CstIcms(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_ICMS));
}
TItensTela CstIpi(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_IPI));
}
TItensTela CstPis(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_PIS, true));
}
TItensTela CstCofins(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_COFINS, true));
}
TItensTela Modos(TBaseSistema *)
{
    return ItensDeTextos({S("Valor Atual para o Novo"), S("Todos")});
}
TItensTela TiposBeneficio(TBaseSistema *)
{
    return ItensDeTextos({S("Venda Interna"), S("Venda Interestadual"), S("Importação")});
}
TItensTela Especificacoes(TBaseSistema *)
{
    return ItensDeTextos({S("Medicamentos e Matérias-Primas Farmacêuticas"), S("Armas"),
                          S("Combustíveis Líquidos e Lubrificantes"), S("Papel Imune")});
}
TItensTela TiposArma(TBaseSistema *)
{
    return ItensDeTextos({S("0 - Uso permitido;"), S("1 - Uso restrito;")});
}
TItensTela TiposAtualizacao(TBaseSistema *)
{
    return ItensDeTextos({S("Atualiza os registros existentes"),
                          S("Atualiza os registros existentes e insere os inexistentes")});
}

// Ctrl and the tab's number shows it.
#define PAGINA(nome, caption, tecla) {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::Pagina, .Tecla = Qt::CTRL | tecla}
#define GRUPO(nome, caption, pagina) {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::Grupo, .Pagina = pagina}
// A key field, its search and the description beside it.
#define CHAVE(nome, caption, tamanho, pagina, pesquisa, rotulo)                                                      \
    {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::BotaoEdit, .Tamanho = tamanho, .Pagina = pagina,        \
     .Pesquisa = pesquisa},                                                                                          \
    {                                                                                                                \
        .Nome = rotulo, .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = pagina, .MesmaLinha = true           \
    }
#define MARCA(nome, caption, pagina) {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::Check, .Pagina = pagina}
#define CHAVE_AO_LADO(nome, tamanho, pagina, pesquisa, rotulo)                                                       \
    {.Nome = nome, .Tipo = TTipoControle::BotaoEdit, .Tamanho = tamanho, .Pagina = pagina, .MesmaLinha = true,       \
     .Pesquisa = pesquisa},                                                                                          \
    {                                                                                                                \
        .Nome = rotulo, .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = pagina, .MesmaLinha = true           \
    }
#define LISTA_AO_LADO(nome, pagina, itens)                                                                           \
    {.Nome = nome, .Tipo = TTipoControle::Combo, .Tamanho = 30, .Pagina = pagina, .MesmaLinha = true, .Itens = itens}
#define VALOR_AO_LADO(nome, caption, pagina)                                                                         \
    {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = pagina, .MesmaLinha = true}
#define TEXTO_AO_LADO(nome, tamanho, pagina)                                                                         \
    {.Nome = nome, .Tipo = TTipoControle::Edit, .Tamanho = tamanho, .Pagina = pagina, .MesmaLinha = true}
// A rate or a CST: box, mode, current and new value; a CST's texts are long, so each list has its own line.
#define TROCA_VALOR(marca, caption, modo, atual, novo)                                                               \
    MARCA(marca, caption, "GrpBox_TribAtualizacoes"), LISTA_AO_LADO(modo, "GrpBox_TribAtualizacoes", Modos),         \
        VALOR_AO_LADO(atual, "Atual", "GrpBox_TribAtualizacoes"), VALOR_AO_LADO(novo, "Novo", "GrpBox_TribAtualizacoes")
#define TROCA_CST(marca, caption, modo, atual, novo, itens)                                                          \
    MARCA(marca, caption, "GrpBox_TribAtualizacoes"), LISTA_AO_LADO(modo, "GrpBox_TribAtualizacoes", Modos),         \
        {.Nome = atual, .Caption = "Atual", .Tipo = TTipoControle::Combo, .Tamanho = 24,                             \
         .Pagina = "GrpBox_TribAtualizacoes", .Itens = itens},                                                       \
        {.Nome = novo, .Caption = "Novo", .Tipo = TTipoControle::Combo, .Tamanho = 24,                               \
         .Pagina = "GrpBox_TribAtualizacoes", .Itens = itens}

constexpr const char *kBA = "GrpBox_BaseAtualizacoes";
constexpr const char *kTA = "GrpBox_TribAtualizacoes";

const TControleTela kControles[] = {
    PAGINA("TabSht_BaseLegal", "Base Legal / Pauta Fiscal ", Qt::Key_1),
    GRUPO("GrpBox_BaseFiltros", "Filtros", "TabSht_BaseLegal"),
    CHAVE("BtnEd_ClassificacaoFiscal", "Classificação Fiscal", 8, "GrpBox_BaseFiltros", "LoteNcmAtivo",
          "Lbl_ClassificacaoFiscal"),
    CHAVE("BtnEd_FiltroCest", "Cest", 9, "GrpBox_BaseFiltros", "LoteCestBaseFiltro", "Lbl_FiltroCest"),
    CHAVE("BtnEd_GrupoFiscalBase", "Grupo Fiscal", 9, "GrpBox_BaseFiltros", "LoteGrupoFiscal", "Lbl_GrupoFiscalBase"),
    GRUPO("GrpBox_BaseAtualizacoes", "Atualizações", "TabSht_BaseLegal"),
    MARCA("ChkBx_OrigemMercadoria", "Origem Mercadoria", kBA),
    LISTA_AO_LADO("CmbBox_OrigemMercadoria", kBA, Origens),
    MARCA("ChkBx_VendasInternasCST", "CST ICMS Vendas no Estado", kBA),
    LISTA_AO_LADO("CmbBox_VendasInternasCST", kBA, CstIcms),
    MARCA("ChkBx_BaseLegalVendasEstado", "Base Legal Vendas no Estado", kBA),
    CHAVE_AO_LADO("BtnEd_BaseLegalVendasEstado", 9, kBA, "LoteBaseLegalVendasEstado", "Lbl_BaseLegalVendasEstado"),
    MARCA("ChkBx_PautaFiscalVendasEstado", "Pauta Fiscal Vendas no Estado", kBA),
    CHAVE_AO_LADO("BtnEd_PautaFiscalVendasEstado", 9, kBA, "LotePautaFiscalVendasEstado", "Lbl_PautaFiscalVendasEstado"),
    MARCA("ChkBx_VendasInterestadualCST", "CST ICMS Venda Interestadual", kBA),
    LISTA_AO_LADO("CmbBox_VendasInterestadualCST", kBA, CstIcms),
    MARCA("ChkBx_BaseLegalVendasInterestadual", "Base Legal Venda Interestadual", kBA),
    CHAVE_AO_LADO("BtnEd_BaseLegalVendasInterestadual", 9, kBA, "LoteBaseLegalVendasInterestadual",
                  "Lbl_BaseLegalVendasInterestadual"),
    MARCA("ChkBx_PautaFiscalVendasInterestadual", "Pauta Fiscal Venda Interestadual", kBA),
    CHAVE_AO_LADO("BtnEd_PautaFiscalVendasInterestadual", 9, kBA, "LotePautaFiscalVendasInterestadual",
                  "Lbl_PautaFiscalVendasInterestadual"),
    MARCA("ChkBx_Cest", "Cest", kBA),
    CHAVE_AO_LADO("BtnEd_Cest", 9, kBA, "LoteCestBaseNovo", "Lbl_Cest"),
    {.Nome = "Btn_ExecutarBaseLegal", .Caption = "Executar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_BaseLegal"},

    PAGINA("TabSht_Tributacoes", "Tributações", Qt::Key_2),
    GRUPO("GrpBox_TribFiltros", "Filtros", "TabSht_Tributacoes"),
    CHAVE("BtnEd_GrupoFiscalTributos", "Grupo Fiscal", 9, "GrpBox_TribFiltros", "LoteGrupoFiscal",
          "Lbl_GrupoFiscalTributos"),
    CHAVE("BtnEd_ClassificacaoFiscalTrib", "Classificação Fiscal", 8, "GrpBox_TribFiltros", "LoteNcmAtivo",
          "Lbl_ClassificacaoFiscalTrib"),
    CHAVE("BtnEd_FiltroCestTrib", "Cest", 9, "GrpBox_TribFiltros", "LoteCestTrib", "Lbl_FiltroCestTrib"),
    GRUPO("GrpBox_TribAtualizacoes", "Atualizações", "TabSht_Tributacoes"),
    TROCA_VALOR("ChkBx_PerIPI", "IPI %", "CmbBox_AltTipoIPIPerc", "Ed_PerIPIAnt", "Ed_PerIPINovo"),
    TROCA_CST("ChkBx_IPICST", "CST IPI", "CmbBox_AltTipoIPICST", "CmbBox_IPICSTAnt", "CmbBox_IPICSTNovo", CstIpi),
    TROCA_VALOR("ChkBx_PerPIS", "PIS %", "CmbBox_AltTipoPisPerc", "Ed_PerPISAnt", "Ed_PerPISNovo"),
    TROCA_CST("ChkBx_PisCST", "CST PIS", "CmbBox_AltTipoPISCST", "CmbBox_PISCSTAnt", "CmbBox_PISCSTNovo", CstPis),
    TROCA_VALOR("ChkBx_PerCofins", "COFINS %", "CmbBox_AltTipoCofinsPerc", "Ed_PerCofinsAnt", "Ed_PerCofinsNovo"),
    TROCA_CST("ChkBx_CofinsCST", "CST COFINS", "CmbBox_AltTipoCofinsCST", "CmbBox_COFINSCSTAnt", "CmbBox_COFINSCSTNovo",
              CstCofins),
    MARCA("ChkBx_ICMS", "ICMS", kTA),
    CHAVE_AO_LADO("BtnEd_ICMS", 9, kTA, "LoteICMS", "Lbl_ICMS"),
    MARCA("ChkBx_FCP", "FCP", kTA),
    CHAVE_AO_LADO("BtnEd_FCP", 9, kTA, "LoteFCP", "Lbl_FCP"),
    MARCA("ChkBx_ReducaoICMS", "Redução ICMS ST", kTA),
    CHAVE_AO_LADO("BtnEd_ReducaoICMS", 9, kTA, "LoteReducaoICMS", "Lbl_ReducaoICMS"),
    MARCA("ChkBx_CodBenef", "Código do benefício - Global", kTA),
    TEXTO_AO_LADO("Ed_CodBeneficio", 10, kTA),
    MARCA("ChkBx_PercDif", "Percentual de diferimento", kTA),
    {.Nome = "Ed_PercDif", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = kTA, .MesmaLinha = true},
    MARCA("ChkBx_CodBenefItem", "Código do benefício - Item", kTA),
    LISTA_AO_LADO("CmbBox_CodBenefTipo", kTA, TiposBeneficio),
    TEXTO_AO_LADO("Ed_CodBeneficioItem", 10, kTA),
    {.Nome = "Lbl_AvisoCodBenefItem",
     .Caption = "Atenção: Ao atualizar o Código do benefício - Item, todos os códigos do benefício com o tipo "
                "selecionado serão excluídos para serem atualizados",
     .Tipo = TTipoControle::Rotulo, .Pagina = kTA},
    {.Nome = "Btn_ExecutarTributos", .Caption = "Executar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Tributacoes"},

    PAGINA("TabSht_ProdutoFiscal", "Copia Aba Fiscal", Qt::Key_3),
    CHAVE("BtnEd_AbaFiscalOrigem", "Aba Fiscal de Origem", 9, "TabSht_ProdutoFiscal", "LoteGrupoFiscal",
          "Lbl_AbaFiscalOrigem"),
    CHAVE("BtnEd_AbaFiscalDestino", "Aba Fiscal de Destino", 9, "TabSht_ProdutoFiscal", "LoteGrupoFiscal",
          "Lbl_AbaFiscalDestino"),
    {.Nome = "Btn_ExecutarCopiaAbaFiscal", .Caption = "Executar", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_ProdutoFiscal"},

    PAGINA("TabSht_Reforma", "Reforma Tributária", Qt::Key_4),
    GRUPO("GrpBox_ReformaFiltros", "Filtros", "TabSht_Reforma"),
    CHAVE("BtnEd_ReformaClassFiscal", "Classificação Fiscal", 8, "GrpBox_ReformaFiltros", "LoteNcmAtivo",
          "Lbl_ReformaClassFiscal"),
    CHAVE("BtnEd_ReformaCest", "Cest", 9, "GrpBox_ReformaFiltros", "LoteCestReforma", "Lbl_ReformaCest"),
    CHAVE("BtnEd_ReformaGrupo", "Grupo", 9, "GrpBox_ReformaFiltros", "LoteProdutoGrupo", "Lbl_ReformaGrupo"),
    CHAVE("BtnEd_ReformaSubGrupo", "SubGrupo", 9, "GrpBox_ReformaFiltros", "LoteSubGrupoReforma", "Lbl_ReformaSubGrupo"),
    GRUPO("GrpBox_ReformaAtualizacoes", "Atualizações", "TabSht_Reforma"),
    CHAVE("BtnEd_ReformaCst", "CST", 3, "GrpBox_ReformaAtualizacoes", "LoteReformaCst", "Lbl_ReformaCst"),
    CHAVE("BtnEd_ReformacClassTrib", "cClassTrib", 6, "GrpBox_ReformaAtualizacoes", "LoteReformacClassTrib",
          "Lbl_ReformacClassTrib"),
    {.Nome = "Btn_ExecutarAttReforma", .Caption = "Executar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Reforma"},

    PAGINA("TabSht_Detalhamento", "Detalhamento", Qt::Key_5),
    GRUPO("GrpBox_DetFiltros", "Filtros", "TabSht_Detalhamento"),
    CHAVE("BtnEd_Det_ClassFiscal", "Classificação Fiscal", 8, "GrpBox_DetFiltros", "LoteNcmAtivo", "Lbl_Det_ClassFiscal"),
    CHAVE("BtnEd_Det_Cest", "Cest", 9, "GrpBox_DetFiltros", "LoteCestDetalhe", "Lbl_Det_Cest"),
    CHAVE("BtnEd_Det_Grupo", "Grupo", 8, "GrpBox_DetFiltros", "LoteProdutoGrupo", "Lbl_Det_Grupo"),
    CHAVE("BtnEd_Det_SubGrupo", "SubGrupo", 9, "GrpBox_DetFiltros", "LoteSubGrupoDetalhe", "Lbl_Det_SubGrupo"),
    {.Nome = "Ed_Det_Descricao", .Caption = "Descrição", .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = "GrpBox_DetFiltros"},
    {.Nome = "CmbBox_TipoAtualizacao", .Caption = "Tipo de Atualização", .Tipo = TTipoControle::Combo, .Tamanho = 50,
     .Pagina = "GrpBox_DetFiltros", .Itens = TiposAtualizacao},
    {.Nome = "CmbBox_TipoEspecificacao", .Caption = "Especificação", .Tipo = TTipoControle::Combo, .Tamanho = 44,
     .Pagina = "TabSht_Detalhamento", .Itens = Especificacoes},
    GRUPO("Pnl_DetMed", "Medicamentos", "TabSht_Detalhamento"),
    MARCA("ChkBox_MedAnvisa", "Código ANVISA", "Pnl_DetMed"),
    TEXTO_AO_LADO("ED_ProdDetMedAnvisa", 13, "Pnl_DetMed"),
    MARCA("ChkBox_MedPMC", "Preço Máximo ao Consumidor", "Pnl_DetMed"),
    {.Nome = "ED_ProdDetMedPMC", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Pagina = "Pnl_DetMed", .MesmaLinha = true},
    MARCA("ChkBox_MedMotIsencao", "Motivo da Isenção", "Pnl_DetMed"),
    TEXTO_AO_LADO("ED_ProdDetMedMotIsencao", 60, "Pnl_DetMed"),
    GRUPO("Pnl_DetArma", "Armas", "TabSht_Detalhamento"),
    MARCA("ChkBox_ArmTipo", "Tipo", "Pnl_DetArma"),
    LISTA_AO_LADO("CmbBox_ArmTipo", "Pnl_DetArma", TiposArma),
    MARCA("ChkBox_ArmDescricao", "Descrição", "Pnl_DetArma"),
    TEXTO_AO_LADO("Ed_ArmDescricao", 60, "Pnl_DetArma"),
    GRUPO("Pnl_DetComb", "Combustíveis", "TabSht_Detalhamento"),
    MARCA("ChkBox_CombTabelaANP", "Tabela ANP", "Pnl_DetComb"),
    CHAVE_AO_LADO("BtnEd_CombTabelaANP", 9, "Pnl_DetComb", "LoteCombustivelANP", "Lbl_CombTabelaANP"),
    MARCA("ChkBox_CombCODIF", "Autorização CODIF", "Pnl_DetComb"),
    TEXTO_AO_LADO("Ed_CombCODIF", 21, "Pnl_DetComb"),
    MARCA("ChkBox_CombAliqCIDE", "Alíquota CIDE", "Pnl_DetComb"),
    {.Nome = "Ed_CombAliqCIDE", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "Pnl_DetComb", .MesmaLinha = true},
    MARCA("ChkBox_CombANPDecricao", "Descrição ANP", "Pnl_DetComb"),
    TEXTO_AO_LADO("Ed_ANPDescricao", 60, "Pnl_DetComb"),
    MARCA("ChkBox_CombGLPercentual", "GLP %", "Pnl_DetComb"),
    {.Nome = "Ed_GLPPerc", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "Pnl_DetComb", .MesmaLinha = true},
    MARCA("ChkBox_CombGNNPercentual", "GNN %", "Pnl_DetComb"),
    {.Nome = "Ed_GNNPerc", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "Pnl_DetComb", .MesmaLinha = true},
    MARCA("ChkBox_CombGNIPercentual", "GNI %", "Pnl_DetComb"),
    {.Nome = "Ed_GNIPerc", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "Pnl_DetComb", .MesmaLinha = true},
    MARCA("ChkBox_CombPartidaValor", "Valor de Partida", "Pnl_DetComb"),
    {.Nome = "Ed_PartidaValor", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "Pnl_DetComb", .MesmaLinha = true},
    GRUPO("Pnl_DetPapel", "Papel Imune", "TabSht_Detalhamento"),
    MARCA("ChkBox_PapNRORecopi", "Número RECOPI", "Pnl_DetPapel"),
    TEXTO_AO_LADO("Ed_PapNRORecopi", 20, "Pnl_DetPapel"),
    {.Nome = "Btn_ExceutarDetalhamento", .Caption = "Executar", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Detalhamento"},
};

#undef PAGINA
#undef GRUPO
#undef CHAVE
#undef MARCA
#undef CHAVE_AO_LADO
#undef LISTA_AO_LADO
#undef VALOR_AO_LADO
#undef TEXTO_AO_LADO
#undef TROCA_VALOR
#undef TROCA_CST

const std::vector<TCampoChave> kChaves = {
    {"BtnEd_ClassificacaoFiscal", "Lbl_ClassificacaoFiscal", &ChavesLote::Ncm},
    {"BtnEd_ClassificacaoFiscalTrib", "Lbl_ClassificacaoFiscalTrib", &ChavesLote::Ncm},
    {"BtnEd_ReformaClassFiscal", "Lbl_ReformaClassFiscal", &ChavesLote::Ncm},
    {"BtnEd_Det_ClassFiscal", "Lbl_Det_ClassFiscal", &ChavesLote::Ncm},
    {"BtnEd_FiltroCest", "Lbl_FiltroCest", &ChavesLote::Cest},
    {"BtnEd_Cest", "Lbl_Cest", &ChavesLote::Cest},
    {"BtnEd_FiltroCestTrib", "Lbl_FiltroCestTrib", &ChavesLote::Cest},
    {"BtnEd_ReformaCest", "Lbl_ReformaCest", &ChavesLote::Cest},
    {"BtnEd_Det_Cest", "Lbl_Det_Cest", &ChavesLote::Cest},
    {"BtnEd_GrupoFiscalBase", "Lbl_GrupoFiscalBase", &ChavesLote::GrupoFiscal},
    {"BtnEd_GrupoFiscalTributos", "Lbl_GrupoFiscalTributos", &ChavesLote::GrupoFiscal},
    {"BtnEd_AbaFiscalOrigem", "Lbl_AbaFiscalOrigem", &ChavesLote::GrupoFiscal},
    {"BtnEd_AbaFiscalDestino", "Lbl_AbaFiscalDestino", &ChavesLote::GrupoFiscal},
    {"BtnEd_ReformaGrupo", "Lbl_ReformaGrupo", &ChavesLote::GrupoProduto},
    {"BtnEd_Det_Grupo", "Lbl_Det_Grupo", &ChavesLote::GrupoProduto},
    {"BtnEd_ReformaSubGrupo", "Lbl_ReformaSubGrupo", &ChavesLote::SubGrupoProduto},
    {"BtnEd_Det_SubGrupo", "Lbl_Det_SubGrupo", &ChavesLote::SubGrupoProduto},
    {"BtnEd_ReformaCst", "Lbl_ReformaCst", &ChavesLote::CstReforma},
    {"BtnEd_ReformacClassTrib", "Lbl_ReformacClassTrib", &ChavesLote::ClassTribReforma},
    {"BtnEd_ICMS", "Lbl_ICMS", &ChavesLote::ICMS},
    {"BtnEd_FCP", "Lbl_FCP", &ChavesLote::FCP},
    {"BtnEd_ReducaoICMS", "Lbl_ReducaoICMS", &ChavesLote::ReducaoICMS},
    // The ANP code is a code, not a number.
    {"BtnEd_CombTabelaANP", "Lbl_CombTabelaANP", &ChavesLote::CombustivelANP, false},
};

TConstrutorTela *C()
{
    if (!gAberta)
        throw TExceptionErroInterno(S("A tela de atualização em lote não está aberta."));
    return gAberta->Construtor();
}

// A legal basis of one destination and kind for the NCM and group of the first tab.
Variant PesquisarBaseLegal(TBaseLegalDestino pDestino, TBaseLegalDescTipo pTipo)
{
    TConstrutorTela *c = C();
    const QString lNcm = Texto(c, "BtnEd_ClassificacaoFiscal");
    const QString lGrupo = Texto(c, "BtnEd_GrupoFiscalBase");
    if (lNcm.isEmpty())
        throw TExceptionValidacao(S("É necessario digitar a Classificação fiscal antes da Base Legal !"));
    if (lGrupo.isEmpty())
        throw TExceptionValidacao(S("É necessario digitar o Grupo fiscal antes da Base Legal !"));
    const qint32 lNcmId = NcmId(lNcm);
    const QString lUF = UFDoGrupoFiscal(lGrupo.toInt());
    const qint32 lOperacao =
        TPZ_Consulta::Operacao_ST(FiltroOperacaoComBaseLegal(int(pDestino), lUF, int(pTipo), lNcmId));
    if (lOperacao == 0)
        return Variant(0);
    return Variant(TCns_FormBaseLegalDescricao::Pesquisar(lNcmId, lOperacao, pDestino, lUF, pTipo));
}

Variant PesquisarSubGrupo(const char *pGrupo)
{
    const QString g = Texto(C(), pGrupo);
    return Variant(TPZ_Consulta::ProdutoSubgrupo(g.isEmpty() ? QString() : S("FK_PRODUTO_GRUPO = %1").arg(g.toInt())));
}

void DeclararPesquisas()
{
    Declarar("LoteNcmAtivo", [] { return Variant(TPZ_Consulta::ClassificacaoFiscalResultClass()); });
    Declarar("LoteGrupoFiscal", [] { return Variant(TPZ_Consulta::ProdutoFiscalGrupo()); });
    Declarar("LoteICMS", [] { return Variant(TPZ_Consulta::ICMS()); });
    Declarar("LoteFCP", [] { return Variant(TPZ_Consulta::FCP()); });
    Declarar("LoteReducaoICMS", [] { return Variant(TPZ_Consulta::ProdutoFiscalReducaoST()); });
    Declarar("LoteProdutoGrupo", [] { return Variant(TPZ_Consulta::ProdutoGrupo()); });
    Declarar("LoteCombustivelANP", [] { return Variant(TPZ_Consulta::CodigoCombustivelANP(S("CODIGO"))); });
    const char *kSemNcm = "É necessario digitar a Classificação fiscal antes do Cest!";
    Declarar("LoteCestBaseFiltro", [kSemNcm] { return PesquisarCest(Texto(C(), "BtnEd_ClassificacaoFiscal"), kSemNcm); });
    Declarar("LoteCestBaseNovo", [kSemNcm] { return PesquisarCest(Texto(C(), "BtnEd_ClassificacaoFiscal"), kSemNcm); });
    Declarar("LoteCestTrib", [kSemNcm] { return PesquisarCest(Texto(C(), "BtnEd_ClassificacaoFiscalTrib"), kSemNcm); });
    Declarar("LoteCestReforma", [kSemNcm] { return PesquisarCest(Texto(C(), "BtnEd_ReformaClassFiscal"), kSemNcm); });
    Declarar("LoteCestDetalhe", [kSemNcm] { return PesquisarCest(Texto(C(), "BtnEd_Det_ClassFiscal"), kSemNcm); });
    Declarar("LoteSubGrupoReforma", [] { return PesquisarSubGrupo("BtnEd_ReformaGrupo"); });
    Declarar("LoteSubGrupoDetalhe", [] { return PesquisarSubGrupo("BtnEd_Det_Grupo"); });
    Declarar("LoteReformaCst", [] { return Variant(TPZ_Consulta::RTC_CST(Texto(C(), "BtnEd_ReformacClassTrib"))); });
    Declarar("LoteReformacClassTrib", [] { return Variant(TPZ_Consulta::RTC_cClassTrib(Texto(C(), "BtnEd_ReformaCst"))); });
    Declarar("LoteBaseLegalVendasEstado", [] { return PesquisarBaseLegal(BsLglDest_Interno, BLDT_IVA); });
    Declarar("LotePautaFiscalVendasEstado", [] { return PesquisarBaseLegal(BsLglDest_Interno, BLDT_PAUTA); });
    Declarar("LoteBaseLegalVendasInterestadual", [] { return PesquisarBaseLegal(BsLglDest_Interestadual, BLDT_IVA); });
    Declarar("LotePautaFiscalVendasInterestadual",
             [] { return PesquisarBaseLegal(BsLglDest_Interestadual, BLDT_PAUTA); });
}

QComboBox *Lista(TConstrutorTela *c, const char *pNome)
{
    return dynamic_cast<QComboBox *>(c->Controle(S(pNome)));
}

// The two-character code a CST list shows first; empty without a choice.
Variant CodigoCst(TConstrutorTela *c, const char *pLista)
{
    return Variant(Lista(c, pLista)->currentText().left(2));
}

bool Confirmar(const char *pPrimeiraLinha)
{
    return TPZ_Mensagem::Confirmacao(S(pPrimeiraLinha) +
                                     S("\rApós concluído, o processo não pode ser revertido em caso de erros.\r"
                                       "Deseja continuar?"));
}

const char *const kTextoB = "Essa alteração irá ser feita em todos os produtos e todas as grades que esteja nesse grupo fiscal.";
const char *const kTextoA = "Essa alteração irá ser feita em todos os produtos e todas as grades que tenham essa "
                            "classificação fiscal e esteja nesse grupo fiscal.";
const char *const kTextoC = "Essa alteração irá ser feita em todos os produtos e todas as grades que pertencem aos "
                            "filtros selecionados.";

// "Atualizando em lote..." at a step of a hundred.
void Passo(Tf_Progress *p, int pPosicao)
{
    if (p)
        p->Progress(nullptr, S("Atualizando em lote..."), pPosicao, 100, ProgressOp_Atualizar);
}

}  // namespace

TfOtr_AtualizacaoLoteInfoFiscal *TfOtr_AtualizacaoLoteInfoFiscal::Aberta()
{
    return gAberta;
}

TfOtr_AtualizacaoLoteInfoFiscal::TfOtr_AtualizacaoLoteInfoFiscal(TComponent *AOwner)
    : TForm(AOwner), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fOtr_AtualizacaoLoteInfoFiscal"));
    SetCaption(S("Atualização em lote de informações fiscais dos Produtos"));
    SetKeyPreview(true);
    DeclararPesquisas();
    gAberta = this;
    auto *lLayout = new QVBoxLayout(this);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(S("PgCtrl_Lote"));
    lLayout->addWidget(lPaginas);
    FConstrutor->Paginas(lPaginas, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    lPaginas->setCurrentIndex(0);
    Ligar(FConstrutor, kChaves, [this](const TCampoChave &k) {
        // Leaving an NCM empties what depended on it, every time.
        const QString e = S(k.Edit);
        if (e == QLatin1String("BtnEd_ClassificacaoFiscal")) {
            Limpar(FConstrutor, "BtnEd_FiltroCest", "Lbl_FiltroCest");
            Limpar(FConstrutor, "BtnEd_Cest", "Lbl_Cest");
            static_cast<QAbstractButton *>(FConstrutor->Controle(S("ChkBx_Cest")))->setChecked(false);
            for (const char *b : {"BaseLegalVendasEstado", "PautaFiscalVendasEstado", "BaseLegalVendasInterestadual",
                                  "PautaFiscalVendasInterestadual"}) {
                Limpar(FConstrutor, qPrintable(S("BtnEd_") + S(b)), qPrintable(S("Lbl_") + S(b)));
                static_cast<QAbstractButton *>(FConstrutor->Controle(S("ChkBx_") + S(b)))->setChecked(false);
            }
        } else if (e == QLatin1String("BtnEd_ClassificacaoFiscalTrib")) {
            Limpar(FConstrutor, "BtnEd_FiltroCestTrib", "Lbl_FiltroCestTrib");
        } else if (e == QLatin1String("BtnEd_Det_ClassFiscal")) {
            Limpar(FConstrutor, "BtnEd_Det_Cest", "Lbl_Det_Cest");
        }
    });
    for (const char *lChave : {"BtnEd_BaseLegalVendasEstado", "BtnEd_PautaFiscalVendasEstado",
                               "BtnEd_BaseLegalVendasInterestadual", "BtnEd_PautaFiscalVendasInterestadual"}) {
        TCustomLineEdit *e = Edit(FConstrutor, lChave);
        TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        const QString lRotulo = S("Lbl_") + S(lChave).mid(6);
        e->OnExit = [this, lChave, lRotulo](QObject *) {
            const TCampoChave k{lChave, "", &ChavesLote::BaseLegal};
            const QString d = Descricao(k, Texto(FConstrutor, lChave));
            if (d.isEmpty())
                Edit(FConstrutor, lChave)->clear();
            static_cast<QLabel *>(FConstrutor->Controle(lRotulo))->setText(d);
        };
    }
    // Codes take no minus sign and the benefit code ten characters at most (the edits' length).
    for (const char *lEdit : {"Ed_CodBeneficio", "Ed_PercDif"})
        TPZ_Interface::SetKeyPress(Edit(FConstrutor, lEdit), [](QObject *, QChar &Key) {
            if (Key == QLatin1Char('-'))
                Key = QChar();
        });
    for (const char *lModo : {"CmbBox_AltTipoIPIPerc", "CmbBox_AltTipoIPICST", "CmbBox_AltTipoPisPerc",
                              "CmbBox_AltTipoPISCST", "CmbBox_AltTipoCofinsPerc", "CmbBox_AltTipoCofinsCST",
                              "CmbBox_CodBenefTipo", "CmbBox_TipoEspecificacao", "CmbBox_ArmTipo", "CmbBox_TipoAtualizacao"})
        Lista(FConstrutor, lModo)->setCurrentIndex(0);
    // The origin and CST lists start with nothing chosen.
    for (const char *lLista : {"CmbBox_OrigemMercadoria", "CmbBox_VendasInternasCST", "CmbBox_VendasInterestadualCST",
                               "CmbBox_IPICSTAnt", "CmbBox_IPICSTNovo", "CmbBox_PISCSTAnt", "CmbBox_PISCSTNovo",
                               "CmbBox_COFINSCSTAnt", "CmbBox_COFINSCSTNovo"})
        Lista(FConstrutor, lLista)->setCurrentIndex(-1);
    QObject::connect(Lista(FConstrutor, "CmbBox_TipoEspecificacao"), &QComboBox::currentIndexChanged, this,
                     [this] { CmbBox_TipoEspecificacaoChange(); });
    CmbBox_TipoEspecificacaoChange();
    const std::pair<const char *, void (TfOtr_AtualizacaoLoteInfoFiscal::*)()> kBotoes[] = {
        {"Btn_ExecutarBaseLegal", &TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarBaseLegalClick},
        {"Btn_ExecutarTributos", &TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarTributosClick},
        {"Btn_ExecutarCopiaAbaFiscal", &TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarCopiaAbaFiscalClick},
        {"Btn_ExecutarAttReforma", &TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarAttReformaClick},
        {"Btn_ExceutarDetalhamento", &TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExceutarDetalhamentoClick}};
    for (auto [lNome, lMetodo] : kBotoes)
        static_cast<TButton *>(FConstrutor->Controle(S(lNome)))->OnClick = [this, m = lMetodo](QObject *) {
            (this->*m)();
        };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_AtualizacaoLoteInfoFiscal::~TfOtr_AtualizacaoLoteInfoFiscal()
{
    if (gAberta == this)
        gAberta = nullptr;
    delete FConstrutor;
}

void TfOtr_AtualizacaoLoteInfoFiscal::CmbBox_TipoEspecificacaoChange()
{
    const int t = Lista(FConstrutor, "CmbBox_TipoEspecificacao")->currentIndex() + TpEsp_Medicamentos;
    const std::pair<const char *, int> kPaineis[] = {{"Pnl_DetMed", TpEsp_Medicamentos},
                                                     {"Pnl_DetArma", TpEsp_Armamentos},
                                                     {"Pnl_DetComb", TpEsp_Combustiveis},
                                                     {"Pnl_DetPapel", TpEsp_PapelImune}};
    for (auto [lPainel, lTipo] : kPaineis)
        FConstrutor->Controle(S(lPainel))->setVisible(lTipo == t);
}

void TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarBaseLegalClick()
{
    TConstrutorTela *c = FConstrutor;
    TLoteBaseLegal p;
    p.Ncm = Texto(c, "BtnEd_ClassificacaoFiscal");
    p.GrupoFiscal = Texto(c, "BtnEd_GrupoFiscalBase").toInt();
    p.FiltroCest = Texto(c, "BtnEd_FiltroCest");
    const int lOrigem = Lista(c, "CmbBox_OrigemMercadoria")->currentIndex();
    p.Origem = {Marcado(c, "ChkBx_OrigemMercadoria"), lOrigem < 0 ? Variant::Null() : Variant(lOrigem)};
    // A CST text of no situation writes an empty code.
    const auto Cst = [c](const char *pLista) {
        const QString t = Lista(c, pLista)->currentText();
        if (t.isEmpty())
            return Variant::Null();
        const Variant v = CodigoCstIcms(t);
        return v.IsNull() ? Variant(QString()) : v;
    };
    const auto Id = [c](const char *pEdit) {
        const QString t = Texto(c, pEdit);
        return t.isEmpty() ? Variant::Null() : Variant(t.toInt());
    };
    p.CstInterno = {Marcado(c, "ChkBx_VendasInternasCST"), Cst("CmbBox_VendasInternasCST")};
    p.CstInterestadual = {Marcado(c, "ChkBx_VendasInterestadualCST"), Cst("CmbBox_VendasInterestadualCST")};
    p.BaseLegalInterno = {Marcado(c, "ChkBx_BaseLegalVendasEstado"), Id("BtnEd_BaseLegalVendasEstado")};
    p.BaseLegalInterestadual = {Marcado(c, "ChkBx_BaseLegalVendasInterestadual"), Id("BtnEd_BaseLegalVendasInterestadual")};
    p.PautaInterno = {Marcado(c, "ChkBx_PautaFiscalVendasEstado"), Id("BtnEd_PautaFiscalVendasEstado")};
    p.PautaInterestadual = {Marcado(c, "ChkBx_PautaFiscalVendasInterestadual"), Id("BtnEd_PautaFiscalVendasInterestadual")};
    p.AtualizarCest = Marcado(c, "ChkBx_Cest");
    p.Cest = Texto(c, "BtnEd_Cest");
    if (p.Ncm.isEmpty()) {
        Edit(c, "BtnEd_ClassificacaoFiscal")->setFocus();
        throw TExceptionValidacao(S("É necessario digitar a Classificação Fiscal para executar!"));
    }
    if (p.GrupoFiscal == 0) {
        Edit(c, "BtnEd_GrupoFiscalBase")->setFocus();
        throw TExceptionValidacao(S("É necessario digitar o Grupo Fiscal para executar!"));
    }
    if (!p.AlgoMarcado() || !Confirmar(kTextoA))
        return;
    TOtr_AtualizacaoLoteInfoFiscal().ExecutarBaseLegal(p);
    TPZ_Mensagem::Aviso(S("Alteração executada com sucesso!"));
}

void TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarTributosClick()
{
    TConstrutorTela *c = FConstrutor;
    if (Texto(c, "BtnEd_GrupoFiscalTributos").isEmpty()) {
        Edit(c, "BtnEd_GrupoFiscalTributos")->setFocus();
        throw TExceptionValidacao(S("É necessario digitar o Grupo fiscal para executar!"));
    }
    TLoteTributos p;
    p.GrupoFiscal = Texto(c, "BtnEd_GrupoFiscalTributos").toInt();
    p.Ncm = Texto(c, "BtnEd_ClassificacaoFiscalTrib");
    p.Cest = Texto(c, "BtnEd_FiltroCestTrib");
    const auto Todos = [c](const char *pModo) { return Lista(c, pModo)->currentIndex() == 1; };
    const auto Valor = [c](const char *pMarca, const char *pModo, const char *pAtual, const char *pNovo) {
        TLoteTributos::TTroca t;
        t.Atualizar = Marcado(c, pMarca);
        if (!t.Atualizar)
            return t;
        t.Todos = Lista(c, pModo)->currentIndex() == 1;
        t.Novo = Numero(c, pNovo);
        if (t.Novo.IsNull())
            t.Novo = Variant(0.0);
        t.Atual = t.Todos ? Variant::Null() : Numero(c, pAtual);
        if (!t.Todos && t.Atual.IsNull())
            t.Atual = Variant(0.0);
        return t;
    };
    const auto Cst = [c, Todos](const char *pMarca, const char *pModo, const char *pAtual, const char *pNovo) {
        TLoteTributos::TTroca t;
        t.Atualizar = Marcado(c, pMarca);
        t.Todos = Todos(pModo);
        t.Atual = CodigoCst(c, pAtual);
        t.Novo = CodigoCst(c, pNovo);
        return t;
    };
    p.IpiPercentual = Valor("ChkBx_PerIPI", "CmbBox_AltTipoIPIPerc", "Ed_PerIPIAnt", "Ed_PerIPINovo");
    p.IpiCst = Cst("ChkBx_IPICST", "CmbBox_AltTipoIPICST", "CmbBox_IPICSTAnt", "CmbBox_IPICSTNovo");
    p.PisPercentual = Valor("ChkBx_PerPIS", "CmbBox_AltTipoPisPerc", "Ed_PerPISAnt", "Ed_PerPISNovo");
    p.PisCst = Cst("ChkBx_PisCST", "CmbBox_AltTipoPISCST", "CmbBox_PISCSTAnt", "CmbBox_PISCSTNovo");
    p.CofinsPercentual = Valor("ChkBx_PerCofins", "CmbBox_AltTipoCofinsPerc", "Ed_PerCofinsAnt", "Ed_PerCofinsNovo");
    p.CofinsCst = Cst("ChkBx_CofinsCST", "CmbBox_AltTipoCofinsCST", "CmbBox_COFINSCSTAnt", "CmbBox_COFINSCSTNovo");
    const auto Id = [c](const char *pEdit) {
        const QString t = Texto(c, pEdit);
        return t.isEmpty() ? Variant::Null() : Variant(t.toInt());
    };
    p.Icms = {Marcado(c, "ChkBx_ICMS"), Id("BtnEd_ICMS")};
    p.Fcp = {Marcado(c, "ChkBx_FCP"), Id("BtnEd_FCP")};
    p.ReducaoST = {Marcado(c, "ChkBx_ReducaoICMS"), Id("BtnEd_ReducaoICMS")};
    const QString lBeneficio = Edit(c, "Ed_CodBeneficio")->text();
    p.BeneficioCodigo = {Marcado(c, "ChkBx_CodBenef"), lBeneficio.isEmpty() ? Variant::Null() : Variant(lBeneficio)};
    p.DiferimentoPercentual = {Marcado(c, "ChkBx_PercDif"),
                               Marcado(c, "ChkBx_PercDif") ? Numero(c, "Ed_PercDif") : Variant::Null()};
    p.BeneficioItem = Marcado(c, "ChkBx_CodBenefItem");
    p.BeneficioTipo = qMax(0, Lista(c, "CmbBox_CodBenefTipo")->currentIndex());
    p.BeneficioItemCodigo = Texto(c, "Ed_CodBeneficioItem");
    if (!p.AlgoMarcado() || !Confirmar(kTextoB))
        return;
    TOtr_AtualizacaoLoteInfoFiscal().ExecutarTributos(p);
    TPZ_Mensagem::Aviso(S("Alteração executada com sucesso!"));
}

void TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarCopiaAbaFiscalClick()
{
    TConstrutorTela *c = FConstrutor;
    const QString lOrigem = Texto(c, "BtnEd_AbaFiscalOrigem"), lDestino = Texto(c, "BtnEd_AbaFiscalDestino");
    if (lOrigem.isEmpty())
        Edit(c, "BtnEd_AbaFiscalOrigem")->setFocus();
    else if (lDestino.isEmpty() || lDestino == lOrigem)
        Edit(c, "BtnEd_AbaFiscalDestino")->setFocus();
    Tf_Progress lProgresso(nullptr);
    lProgresso.SetButtonCancelar(false);
    bool lMostrado = false;
    try {
        // The checks come first: the progress shows only for a copy that runs.
        if (!lOrigem.isEmpty() && !lDestino.isEmpty() && lOrigem != lDestino) {
            lProgresso.Show();
            lMostrado = true;
            lProgresso.Progress(nullptr, S("Atualizando aba fiscal, aguarde..."), 0, 1, ProgressOp_Atualizar);
        }
        const int lLinhas = TOtr_AtualizacaoLoteInfoFiscal().CopiarAbaFiscal(lOrigem, lDestino);
        lProgresso.Progress(nullptr, S("Atualizando aba fiscal, aguarde..."), lLinhas, qMax(1, lLinhas),
                            ProgressOp_Atualizar);
    } catch (...) {
        if (lMostrado)
            lProgresso.Close();
        throw;
    }
    lProgresso.Close();
    TPZ_Mensagem::Aviso(S("Processo concluido!"));
}

void TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExecutarAttReformaClick()
{
    TConstrutorTela *c = FConstrutor;
    if (Texto(c, "BtnEd_ReformaCst").isEmpty()) {
        Edit(c, "BtnEd_ReformaCst")->setFocus();
        throw TExceptionValidacao(S("O campo CST é obrigatório!"));
    }
    if (Texto(c, "BtnEd_ReformacClassTrib").isEmpty()) {
        Edit(c, "BtnEd_ReformacClassTrib")->setFocus();
        throw TExceptionValidacao(S("O campo cClassTrib é obrigatório!"));
    }
    if (!Confirmar(kTextoC))
        return;
    TOtr_AtualizacaoLoteReformaTributaria r;
    r.Filtro.Ncm = Texto(c, "BtnEd_ReformaClassFiscal");
    r.Filtro.Cest = Texto(c, "BtnEd_ReformaCest");
    r.Filtro.Grupo = Texto(c, "BtnEd_ReformaGrupo").toInt();
    r.Filtro.SubGrupo = Texto(c, "BtnEd_ReformaSubGrupo").toInt();
    r.CST = Texto(c, "BtnEd_ReformaCst");
    r.cClassTrib = Texto(c, "BtnEd_ReformacClassTrib");
    Tf_Progress lProgresso(nullptr);
    try {
        lProgresso.Show();
        Passo(&lProgresso, 30);
        r.Execute();
        Passo(&lProgresso, 100);
    } catch (...) {
        lProgresso.Close();
        throw;
    }
    lProgresso.Close();
    TPZ_Mensagem::Aviso(S("Alteração executada com sucesso!"));
}

void TfOtr_AtualizacaoLoteInfoFiscal::Btn_ExceutarDetalhamentoClick()
{
    TConstrutorTela *c = FConstrutor;
    TOtr_AtualizacaoLoteDetalhamento d;
    d.TipoAtualizacao = Lista(c, "CmbBox_TipoAtualizacao")->currentIndex() == 1 ? TpAtlzcDet_UpdateAndInsert
                                                                                 : TpAtlzcDet_Update;
    d.Filtro.Ncm = Texto(c, "BtnEd_Det_ClassFiscal");
    d.Filtro.Cest = Texto(c, "BtnEd_Det_Cest");
    d.Filtro.Grupo = Texto(c, "BtnEd_Det_Grupo").toInt();
    d.Filtro.SubGrupo = Texto(c, "BtnEd_Det_SubGrupo").toInt();
    d.Filtro.Descricao = Texto(c, "Ed_Det_Descricao");
    d.TipoEspecificacao = Lista(c, "CmbBox_TipoEspecificacao")->currentIndex() + TpEsp_Medicamentos;
    const auto Valor = [c](const char *pEdit) {
        // Only the chosen type's numbers are read as numbers: another panel's typing never stops the run.
        const Variant v = Numero(c, pEdit);
        return v.IsNull() ? 0.0 : v.AsDouble();
    };
    d.CodANVISA = Texto(c, "ED_ProdDetMedAnvisa");
    d.MotivoIsencao = Texto(c, "ED_ProdDetMedMotIsencao");
    d.TipoArma = qMax(0, Lista(c, "CmbBox_ArmTipo")->currentIndex());
    d.DescricaoArma = Texto(c, "Ed_ArmDescricao");
    const QString lAnp = Texto(c, "BtnEd_CombTabelaANP");
    d.CodigoANP = CombustivelAnpId(lAnp);
    d.AutCODIF = Texto(c, "Ed_CombCODIF");
    d.ANPDescricao = Texto(c, "Ed_ANPDescricao");
    d.NroRECOPI = Texto(c, "Ed_PapNRORecopi");
    d.Att_CodANVISA = Marcado(c, "ChkBox_MedAnvisa");
    d.Att_PMC = Marcado(c, "ChkBox_MedPMC");
    d.Att_MotivoIsencao = Marcado(c, "ChkBox_MedMotIsencao");
    d.Att_TipoArma = Marcado(c, "ChkBox_ArmTipo");
    d.Att_DescricaoArma = Marcado(c, "ChkBox_ArmDescricao");
    d.Att_CodigoANP = Marcado(c, "ChkBox_CombTabelaANP");
    d.Att_AutCODIF = Marcado(c, "ChkBox_CombCODIF");
    d.Att_AliqCID = Marcado(c, "ChkBox_CombAliqCIDE");
    d.Att_ANPDescricao = Marcado(c, "ChkBox_CombANPDecricao");
    d.Att_GLPPercentual = Marcado(c, "ChkBox_CombGLPercentual");
    d.Att_GNNPercentual = Marcado(c, "ChkBox_CombGNNPercentual");
    d.Att_GNIPercentual = Marcado(c, "ChkBox_CombGNIPercentual");
    d.Att_PartidaValor = Marcado(c, "ChkBox_CombPartidaValor");
    d.Att_NroRECOPI = Marcado(c, "ChkBox_PapNRORecopi");
    if (d.TipoEspecificacao == TpEsp_Medicamentos)
        d.PMC = Valor("ED_ProdDetMedPMC");
    if (d.TipoEspecificacao == TpEsp_Combustiveis) {
        d.AliqCID = Valor("Ed_CombAliqCIDE");
        d.GLPPercentual = Valor("Ed_GLPPerc");
        d.GNNPercentual = Valor("Ed_GNNPerc");
        d.GNIPercentual = Valor("Ed_GNIPerc");
        d.PartidaValor = Valor("Ed_PartidaValor");
    }
    if (d.Validacao()) {
        if (d.Mensagem == S("Selecione o Código ANP!"))
            Edit(c, "BtnEd_CombTabelaANP")->setFocus();
        throw TExceptionValidacao(d.Mensagem);
    }
    if (!Confirmar(kTextoC))
        return;
    Tf_Progress lProgresso(nullptr);
    try {
        lProgresso.Show();
        Passo(&lProgresso, 30);
        d.Execute();
        Passo(&lProgresso, 100);
    } catch (...) {
        lProgresso.Close();
        throw;
    }
    lProgresso.Close();
    TPZ_Mensagem::Aviso(S("Alteração executada com sucesso!"));
}
