#include "config/parameters/uTCfg_ParametroImpressoTextos.h"

#include <QHash>
#include <initializer_list>

namespace uTCfg_ParametroImpressoTextos {

namespace {

struct TTextosCodigo {
    std::initializer_list<const char *> Colunas;
    std::initializer_list<const char *> Textos;
};

// The columns of a row share one list; the order of a list is the stored meaning.
const TTextosCodigo kCodigos[] = {
    {{"TIPO_ENVIO_NFSE"}, {"WebService", "Arquivo", "Padrão Nacional"}},
    {{"DUIMP_TIPO"}, {"Cert. e-CPF do responsável", "Chaves de Acesso (Client ID/Secret)"}},
    {{"PDV_VENDA_SEM_ESTOQUE"}, {"Não", "Somente avisar", "Sim", "Permite apenas com usuário administrador"}},
    {{"QUEBRA_AUTO_NOTA_FISCAL", "CONTROLA_PROCESSO_VENDA", "EMPRESA_SUBTRAI_ICMS_PISCOFINS"}, {"Não", "Sim"}},
    {{"NFE_AMBIENTE", "NFCE_AMBIENTE", "NFSE_AMBIENTE", "MDFE_AMBIENTE"}, {"Produção", "Homologação"}},
    {{"NFE_FORMATO_IMPRESSAO_DANFE", "MDFE_FORMATO_IMPRESSAO_DAMDFE"}, {"Retrato", "Paisagem"}},
    {{"MDFE_FORMA_EMISSAO"}, {"Normal", "Contingência"}},
    {{"NFE_FORMA_EMISSAO", "NFCE_FORMA_EMISSAO"},
     {"Normal", "Contingência: FS", "Contingência: Scan [DESATIVADO]", "Contingência: DPEC", "Contingência: FS-DA",
      "Contingência: SVAN - Sefaz Virtual Ambiente Nacional", "Contingência: SVRS - Sefaz Virtual do Rio Grande do Sul",
      "Contingência: NFC-e OffLine"}},
    {{"NFSE_REGIME_ESPECIAL"},
     {"Nenhum", "Microempresa Municipal", "Estimativa", "Sociedade de Profissionais", "Cooperativa",
      "Microempresário Individual", "Microempresário Empresa PP", "Lucro Real", "Lucro Presumido", "Simples Nacional"}},
    {{"MODELO_LAYOUT_DANFE"}, {"Antigo", "Novo", "Alternativo"}},
    {{"GNRE_LAYOUT"}, {"Layout 1.00", "Layout 2.00"}},
    {{"NOTA_FISCAL_ENDERECO_ENTREGA"}, {"Endereço Principal", "Somente nos detalhes do endereço de entrega"}},
    {{"NFP_WEBSERVICE_TYPE"}, {"Contribuinte", "Contabilista", "Consumidor"}},
    {{"NFCE_MODELO_DANFE"}, {"Simplificado", "Completo", "Somente Envio Por E-Mail"}},
    {{"NFE_VERSAO"}, {"2.00", "3.00", "3.10", "4.00"}},
    {{"NFCE_VERSAO"}, {"2.00", "3.00", "3.10", "4.00 QrCode 2.0", "4.00 QrCode 3.0"}},
    {{"MDFE_VERSAO"}, {"1.0", "3.0"}},
    {{"NFE_INDICACAO_PRESSENCA_PADRAO", "NFCE_INDICACAO_PRESSENCA_PADRAO"},
     // The last text ends with a blank: only that exact text selects code 7.
     {"Nenhum", "Não se Aplica", "Presencial", "Não Presencial, pela Internet", "Não Presencial, Teleatendimento",
      "NFC-e entrega a Domicílio", "Não Presencial, Outros", "Presencial fora do Estabelecimento Outros "}},
    {{"NFE_OPERACAO_FINALIDADE_PADRAO"},
     {"Nenhum", "Normal/ST", "Uso/Consumo", "Uso/Consumo com diferencial de Alíquota", "ZFM/ALC  (Em Desenvolvimento)",
      "Sem retencão de ST por decreto/beneficio"}},
    {{"MODELO_LAYOUT_PDV"}, {"Clássico", "Inovation", "Touch", "Clássix", "OnTap"}},
    {{"MDFE_TIPO_EMITENTE_PADRAO"}, {"Prestador de serviço de transporte", "Transportador de Carga Própria"}},
    {{"MDFE_TIPO_TRANSPORTADOR_PADRAO"}, {"Nenhum", "ETC", "TAC", "CTC"}},
    {{"SAT_MODO_LAYOUT"}, {"Reduzido", "Estendido"}},
    {{"MINUTADESPACHO_TIPOIMP", "DUPLICATA_TIPOIMP", "ENTREGA_TIPOIMP", "CONFERENCIA_TIPOIMP", "PEDIDOCOMPRA_TIPOIMP",
      "REPRESENTACAO_TIPOIMP", "ORDEMPRODUCAO_TIPOIMP", "MOVIMENTACAO_CAIXA_TIPOIMP"},
     {"Fixo", "Dinâmico", "Layout"}},
    {{"PEDIDOVENDA_TIPOIMP"}, {"Fixo", "Dinâmico", "Layout", "Layout Mini Impressora"}},
    {{"ORCAMENTO_TIPOIMP"}, {"Fixo", "Dinâmico", "Mod. Ped. Venda"}},
    {{"VALETROCA_TIPOIMP"}, {"Fixo", "Dinâmico", "Layout Mini Impressora"}},
    {{"ENCOMENDA_TIPOIMP"}, {"Dinâmico", "Layout"}},
    {{"REMESSA_TIPOIMP"}, {"Dinâmico", "Layout", "Layout Mini Impressora", "Mod. Ped. Venda", "Fixo"}},
    {{"DOCAUXILIAR_TIPOIMP", "AJUSTE_TIPOIMP"}, {"Dinâmico", "Layout", "Layout Mini Impressora"}},
    {{"ORDEM_SERVICO_TIPOIMP"}, {"Layout", "Dinâmico", "Layout Mini Impressora"}},
    {{"LISTA_ESCOLAR_TIPOIMP", "LISTA_CASAMENTO_TIPOIMP"}, {"Fixo", "Dinâmico", "Layout Mini Impressora"}},
    {{"OS_ADICIONAL_TIPOIMP"}, {"Dinâmico", "Layout Mini Impressora"}},
    {{"CONF_RESUM_LAYOUT_TIPO"}, {"Modelo de Conferência 1", "Modelo de Conferência 2"}},
    {{"CARNE_TIPOIMP", "RECIBO_TIPOIMP", "COMPRA_DEVOLUCAO_TIPOIMP", "VENDA_DEVOLUCAO_TIPOIMP", "ETQ_DANFE_SIMPL_TIPOIMP",
      "CATALOGO_TIPOIMP"},
     {"Fixo", "Dinâmico"}},
    {{"COB_ELET_TIPOIMP"}, {"Dinâmico", "HTML"}},
    {{"COB_ELET_AGRUPAMENTO"}, {"Parcela", "Cliente"}},
};

constexpr const char *kFlagsIniciais[] = {
    "NFE_PEDIDO_NUMERO_IMPRIMIR", "UTILIZA_GNRE_ONLINE", "UTILIZA_GNRE_ONLINE_DIFAL", "UTILIZA_GNRE_ONLINE_FCP",
    "IMPRIME_DANFE_IMPORTACAO",   "PERMITE_IMPRESSAO_PEDIDO", "NFCE_IMP_DESCONTO_ITEM",
};
constexpr const char *kFlagsExatas[] = {"SITEMERCADO_UTILIZA", "NFSE_INCENTIVADOR_CULTURAL"};
constexpr const char *kSegredos[] = {"NFSE_SENHA_WEB", "NFP_WEBSERVICE_PASSWORD", "SITEMERCADO_CLIENTSECRT"};

struct TTabelas {
    QHash<QString, QStringList> Textos;
    QHash<QString, TTipoColuna> Tipos;
    QStringList Colunas;
};

const TTabelas &Tabelas()
{
    static const TTabelas t = [] {
        TTabelas r;
        for (const TTextosCodigo &c : kCodigos) {
            QStringList lTextos;
            for (const char *x : c.Textos)
                lTextos << QString::fromUtf8(x);
            for (const char *k : c.Colunas) {
                const QString lColuna = QLatin1String(k);
                r.Textos.insert(lColuna, lTextos);
                r.Tipos.insert(lColuna, TTipoColuna::Codigo);
                r.Colunas << lColuna;
            }
        }
        const auto Outras = [&r](auto &pLista, TTipoColuna pTipo) {
            for (const char *k : pLista) {
                r.Tipos.insert(QLatin1String(k), pTipo);
                r.Colunas << QLatin1String(k);
            }
        };
        Outras(kFlagsIniciais, TTipoColuna::FlagInicial);
        Outras(kFlagsExatas, TTipoColuna::FlagExata);
        Outras(kSegredos, TTipoColuna::Segredo);
        return r;
    }();
    return t;
}

}  // namespace

TTipoColuna TipoColuna(const QString &pColuna)
{
    return Tabelas().Tipos.value(pColuna.toUpper(), TTipoColuna::Nenhum);
}

const QStringList &TextosCodigo(const QString &pColuna)
{
    static const QStringList lVazia;
    const auto it = Tabelas().Textos.constFind(pColuna.toUpper());
    return it == Tabelas().Textos.constEnd() ? lVazia : *it;
}

const QStringList &ColunasComTexto()
{
    return Tabelas().Colunas;
}

bool MantemValorDesconhecido(const QString &pColuna)
{
    static const QStringList l = {QStringLiteral("PDV_VENDA_SEM_ESTOQUE"), QStringLiteral("NFE_INDICACAO_PRESSENCA_PADRAO"),
                                  QStringLiteral("NFCE_INDICACAO_PRESSENCA_PADRAO"),
                                  QStringLiteral("NFE_OPERACAO_FINALIDADE_PADRAO")};
    return l.contains(pColuna.toUpper());
}

bool SegredoEmbaralhado(const QString &pColuna)
{
    const QString c = pColuna.toUpper();
    return c == QLatin1String("NFSE_SENHA_WEB") || c == QLatin1String("NFP_WEBSERVICE_PASSWORD");
}

}  // namespace uTCfg_ParametroImpressoTextos
