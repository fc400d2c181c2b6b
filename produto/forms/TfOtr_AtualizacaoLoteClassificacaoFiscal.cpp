#include "produto/forms/TfOtr_AtualizacaoLoteClassificacaoFiscal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "TPZ_Fiscal.h"
#include "bPZ_Mensagem.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "produto/TOtr_AtualizacaoLote.h"
#include "produto/forms/CamposChaveLote.h"
#include "tributacao/forms/TfCns_BaseLegalDescricao.h"
#include "enums/TBaseLegalDestino.h"

using namespace CamposChaveLote;

namespace {

QPointer<TfOtr_AtualizacaoLoteClassificacaoFiscal> gAberta;

TItensTela Origens(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::MercadoriaOrigemStr());
}
TItensTela CstIcms(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_ICMS));
}

#define CHAVE(nome, caption, tamanho, pagina, pesquisa, rotulo)                                                      \
    {.Nome = nome, .Caption = caption, .Tipo = TTipoControle::BotaoEdit, .Tamanho = tamanho, .Pagina = pagina,        \
     .Pesquisa = pesquisa},                                                                                          \
    {                                                                                                                \
        .Nome = rotulo, .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = pagina, .MesmaLinha = true           \
    }

const TControleTela kControles[] = {
    {.Nome = "GrpBox_Filtros", .Caption = "Filtros", .Tipo = TTipoControle::Grupo},
    CHAVE("BtnEd_FiltroGrupoFiscal", "Grupo Fiscal", 9, "GrpBox_Filtros", "LoteGrupoFiscal", "Lbl_FiltroGrupoFiscal"),
    CHAVE("BtnEd_FiltroClassificacaoFiscal", "Classificação Fiscal", 8, "GrpBox_Filtros", "LoteNcmAtivo",
          "Lbl_FiltroClassificacaoFiscal"),
    CHAVE("BtnEd_FiltroCest", "Cest", 9, "GrpBox_Filtros", "LoteClassCestFiltro", "Lbl_FiltroCest"),
    {.Nome = "GrpBox_Atualizacoes", .Caption = "Atualizações", .Tipo = TTipoControle::Grupo},
    CHAVE("BtnEd_ClassificacaoFiscal", "Classificação Fiscal", 8, "GrpBox_Atualizacoes", "LoteNcmAtivo",
          "Lbl_ClassificacaoFiscal"),
    {.Nome = "Lbl_TIPIDescricao", .Tipo = TTipoControle::Rotulo, .Tamanho = 60, .Pagina = "GrpBox_Atualizacoes"},
    {.Nome = "Mm_ClassSemSimilarDescricao", .Caption = "Sem Similar Nacional", .Tipo = TTipoControle::Memo,
     .Tamanho = 60, .Pagina = "GrpBox_Atualizacoes", .SomenteLeitura = true},
    {.Nome = "Btn_SemSimilarNascional", .Caption = "Sem Similar Nacional", .Tipo = TTipoControle::Botao,
     .Pagina = "GrpBox_Atualizacoes"},
    {.Nome = "CmbBox_OrigemMercadoria", .Caption = "Origem Mercadoria", .Tipo = TTipoControle::Combo, .Tamanho = 60,
     .Pagina = "GrpBox_Atualizacoes", .Itens = Origens},
    {.Nome = "GrpBox_VendasEstado", .Caption = "Vendas no Estado", .Tipo = TTipoControle::Grupo,
     .Pagina = "GrpBox_Atualizacoes"},
    {.Nome = "CmbBox_VendasInternasCST", .Caption = "CST ICMS", .Tipo = TTipoControle::Combo, .Tamanho = 50,
     .Pagina = "GrpBox_VendasEstado", .Itens = CstIcms},
    CHAVE("BtnEd_BaseLegalVendasEstado", "Base Legal", 9, "GrpBox_VendasEstado", "LoteClassBaseLegalEstado",
          "Lbl_BaseLegalVendasEstado"),
    {.Nome = "GrpBox_VendaInterestadual", .Caption = "Venda Interestadual", .Tipo = TTipoControle::Grupo,
     .Pagina = "GrpBox_Atualizacoes"},
    {.Nome = "CmbBox_VendasInterestadualCST", .Caption = "CST ICMS", .Tipo = TTipoControle::Combo, .Tamanho = 50,
     .Pagina = "GrpBox_VendaInterestadual", .Itens = CstIcms},
    CHAVE("BtnEd_BaseLegalVendasInterestadual", "Base Legal", 9, "GrpBox_VendaInterestadual",
          "LoteClassBaseLegalInterestadual", "Lbl_BaseLegalVendasInterestadual"),
    CHAVE("BtnEd_Cest", "Cest", 9, "GrpBox_Atualizacoes", "LoteClassCestNovo", "Lbl_Cest"),
    {.Nome = "Btn_Executar", .Caption = "Executar", .Tipo = TTipoControle::Botao, .Pagina = "GrpBox_Atualizacoes"},
};

#undef CHAVE

const std::vector<TCampoChave> kChaves = {
    {"BtnEd_FiltroGrupoFiscal", "Lbl_FiltroGrupoFiscal", &ChavesLote::GrupoFiscalAtivo},
    {"BtnEd_FiltroClassificacaoFiscal", "Lbl_FiltroClassificacaoFiscal", &ChavesLote::Ncm},
    {"BtnEd_FiltroCest", "Lbl_FiltroCest", &ChavesLote::Cest},
    {"BtnEd_ClassificacaoFiscal", "Lbl_ClassificacaoFiscal", &ChavesLote::NcmAtiva},
    {"BtnEd_BaseLegalVendasEstado", "Lbl_BaseLegalVendasEstado", &ChavesLote::BaseLegal},
    {"BtnEd_BaseLegalVendasInterestadual", "Lbl_BaseLegalVendasInterestadual", &ChavesLote::BaseLegal},
    {"BtnEd_Cest", "Lbl_Cest", &ChavesLote::Cest},
};

TConstrutorTela *C()
{
    if (!gAberta)
        throw TExceptionErroInterno(S("A tela de atualização em lote não está aberta."));
    return gAberta->Construtor();
}

Variant BaseLegal(TBaseLegalDestino pDestino, const char *pSemNcm)
{
    TConstrutorTela *c = C();
    if (Texto(c, "BtnEd_FiltroGrupoFiscal").isEmpty())
        throw TExceptionValidacao(S("É necessario digitar o Grupo fiscal antes da Base Legal!"));
    const QString lNcm = Texto(c, "BtnEd_ClassificacaoFiscal");
    if (lNcm.isEmpty())
        throw TExceptionValidacao(S(pSemNcm));
    const QString lUF = UFDoGrupoFiscal(Texto(c, "BtnEd_FiltroGrupoFiscal").toInt());
    const qint32 lNcmId = NcmId(lNcm);
    const qint32 lOperacao =
        TPZ_Consulta::Operacao_ST(FiltroOperacaoComBaseLegal(int(pDestino), lUF, int(BLDT_IVA), lNcmId));
    if (lOperacao == 0)
        return Variant(0);
    return Variant(TCns_FormBaseLegalDescricao::Pesquisar(lNcmId, lOperacao, pDestino, lUF, BLDT_IVA));
}

void DeclararPesquisas()
{
    Declarar("LoteNcmAtivo", [] { return Variant(TPZ_Consulta::ClassificacaoFiscalResultClass()); });
    Declarar("LoteGrupoFiscal", [] { return Variant(TPZ_Consulta::ProdutoFiscalGrupo()); });
    Declarar("LoteClassCestFiltro", [] {
        return PesquisarCest(Texto(C(), "BtnEd_FiltroClassificacaoFiscal"),
                             "É necessario digitar a Classificação Fiscal em Filtros antes do Cest!");
    });
    Declarar("LoteClassCestNovo", [] {
        return PesquisarCest(Texto(C(), "BtnEd_ClassificacaoFiscal"),
                             "É necessario digitar a Classificação Fiscal em Atualizações antes do Cest!");
    });
    Declarar("LoteClassBaseLegalEstado", [] {
        return BaseLegal(BsLglDest_Interno, "É necessario digitar a Classificação Fiscal em Atualizações antes da Base "
                                            "Legal !");
    });
    Declarar("LoteClassBaseLegalInterestadual", [] {
        return BaseLegal(BsLglDest_Interestadual,
                         "É necessario digitar a Classificação Fiscal em Atualizações antes da Base Legal!");
    });
}

QComboBox *Lista(TConstrutorTela *c, const char *pNome)
{
    return dynamic_cast<QComboBox *>(c->Controle(S(pNome)));
}

}  // namespace

TfOtr_AtualizacaoLoteClassificacaoFiscal *TfOtr_AtualizacaoLoteClassificacaoFiscal::Aberta()
{
    return gAberta;
}

TfOtr_AtualizacaoLoteClassificacaoFiscal::TfOtr_AtualizacaoLoteClassificacaoFiscal(TComponent *AOwner)
    : TForm(AOwner), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fOtr_AtualizacaoLoteClassificacaoFiscal"));
    SetCaption(S("Atualização em Lote de Classificação Fiscal"));
    SetKeyPreview(true);
    DeclararPesquisas();
    gAberta = this;
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(S("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Montar();
    lLayout->addStretch(1);
    for (const char *l : {"CmbBox_OrigemMercadoria", "CmbBox_VendasInternasCST", "CmbBox_VendasInterestadualCST"})
        Lista(FConstrutor, l)->setCurrentIndex(-1);
    const std::pair<const char *, QString *> kLembrados[] = {{"BtnEd_FiltroGrupoFiscal", &FGrupoFiscal},
                                                            {"BtnEd_FiltroClassificacaoFiscal", &FClassFiscalFiltro},
                                                            {"BtnEd_FiltroCest", &FCestFiltro},
                                                            {"BtnEd_ClassificacaoFiscal", &FClassFiscal}};
    for (auto [lEdit, lTexto] : kLembrados) {
        TCustomLineEdit *e = Edit(FConstrutor, lEdit);
        e->OnEnter = [e, t = lTexto](QObject *) { *t = e->text(); };
    }
    Ligar(FConstrutor, kChaves);
    // After the description: what a changed filter or new NCM makes stale is emptied.
    for (const TCampoChave &k : kChaves) {
        TCustomLineEdit *e = Edit(FConstrutor, k.Edit);
        auto lMostrar = e->OnExit;
        const QString lNome = S(k.Edit);
        e->OnExit = [this, e, lMostrar, lNome](QObject *s) {
            const QString lAntes = lNome == QLatin1String("BtnEd_FiltroGrupoFiscal")          ? FGrupoFiscal
                                   : lNome == QLatin1String("BtnEd_FiltroClassificacaoFiscal") ? FClassFiscalFiltro
                                   : lNome == QLatin1String("BtnEd_FiltroCest")                ? FCestFiltro
                                   : lNome == QLatin1String("BtnEd_ClassificacaoFiscal")       ? FClassFiscal
                                                                                               : e->text();
            lMostrar(s);
            if (e->text() == lAntes && lNome != QLatin1String("BtnEd_ClassificacaoFiscal"))
                return;
            if (lNome == QLatin1String("BtnEd_FiltroClassificacaoFiscal")) {
                Limpar(FConstrutor, "BtnEd_FiltroCest", "Lbl_FiltroCest");
                LimparAtualizacoes(false);
            } else if (lNome == QLatin1String("BtnEd_FiltroGrupoFiscal") || lNome == QLatin1String("BtnEd_FiltroCest")) {
                LimparAtualizacoes(false);
            } else if (lNome == QLatin1String("BtnEd_ClassificacaoFiscal")) {
                if (e->text() != lAntes)
                    LimparAtualizacoes(true);
                NovaClassificacao();
            }
        };
    }
    static_cast<TButton *>(FConstrutor->Controle(S("Btn_Executar")))->OnClick = [this](QObject *) { Btn_ExecutarClick(); };
    static_cast<TButton *>(FConstrutor->Controle(S("Btn_SemSimilarNascional")))->OnClick = [this](QObject *) {
        Btn_SemSimilarNascionalClick();
    };
    OnKeyDown = [](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_AtualizacaoLoteClassificacaoFiscal::~TfOtr_AtualizacaoLoteClassificacaoFiscal()
{
    if (gAberta == this)
        gAberta = nullptr;
    delete FConstrutor;
}

void TfOtr_AtualizacaoLoteClassificacaoFiscal::LimparAtualizacoes(bool pMenosNcm)
{
    if (!pMenosNcm)
        Limpar(FConstrutor, "BtnEd_ClassificacaoFiscal", "Lbl_ClassificacaoFiscal");
    static_cast<QPlainTextEdit *>(FConstrutor->Controle(S("Mm_ClassSemSimilarDescricao")))->clear();
    static_cast<QLabel *>(FConstrutor->Controle(S("Lbl_TIPIDescricao")))->clear();
    for (const char *l : {"CmbBox_OrigemMercadoria", "CmbBox_VendasInternasCST", "CmbBox_VendasInterestadualCST"})
        Lista(FConstrutor, l)->setCurrentIndex(-1);
    Limpar(FConstrutor, "BtnEd_BaseLegalVendasEstado", "Lbl_BaseLegalVendasEstado");
    Limpar(FConstrutor, "BtnEd_BaseLegalVendasInterestadual", "Lbl_BaseLegalVendasInterestadual");
    Limpar(FConstrutor, "BtnEd_Cest", "Lbl_Cest");
}

void TfOtr_AtualizacaoLoteClassificacaoFiscal::Btn_SemSimilarNascionalClick()
{
    if (!Texto(FConstrutor, "BtnEd_ClassificacaoFiscal").isEmpty()) {
        const qint32 lNcm = NcmId(Texto(FConstrutor, "BtnEd_ClassificacaoFiscal"));
        const qint32 lId = TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(lNcm, S("STATUS = 0"));
        auto *m = static_cast<QPlainTextEdit *>(FConstrutor->Controle(S("Mm_ClassSemSimilarDescricao")));
        m->setPlainText(lId == 0 ? QString() : DescricaoSemSimilar(lId));
    }
    TPZ_Interface::FocarProximoControle(FConstrutor->Controle(S("Btn_SemSimilarNascional")));
}

void TfOtr_AtualizacaoLoteClassificacaoFiscal::NovaClassificacao()
{
    const qint32 lNcm = NcmId(Texto(FConstrutor, "BtnEd_ClassificacaoFiscal"));
    if (lNcm == 0)
        return;
    if (SemSimilaresAtivosDaNcm(lNcm) > 0)
        Btn_SemSimilarNascionalClick();
    const int lIpis = IpisDaNcm(lNcm);
    qint32 lIpi = 0;
    if (lIpis > 1) {
        while ((lIpi = TPZ_Consulta::ClassificacaoFiscalIpi(lNcm)) == 0)
            TPZ_Mensagem::Aviso(S("Selecione um IPI de classificação Fiscal!"));
    } else if (lIpis == 1) {
        lIpi = IpiDaNcm(lNcm);
        if (lIpi == 0)
            TPZ_Mensagem::Aviso(S("Selecione um IPI de classificação Fiscal!"));
    }
    if (lIpis > 0)
        static_cast<QLabel *>(FConstrutor->Controle(S("Lbl_TIPIDescricao")))
            ->setText(DescricaoIpi(lIpi));
    if (CestsDaNcm(lNcm) > 0) {
        const QString lCest = TPZ_Consulta::CEST(lNcm, S("Pesquisa de Cest"));
        Edit(FConstrutor, "BtnEd_Cest")->setText(lCest == QLatin1String("0") ? QString() : lCest);
    } else {
        Edit(FConstrutor, "BtnEd_Cest")->clear();
    }
    Mostrar(FConstrutor, kChaves.back());
}

void TfOtr_AtualizacaoLoteClassificacaoFiscal::Btn_ExecutarClick()
{
    TConstrutorTela *c = FConstrutor;
    TOtr_AtualizacaoLoteClassificacaoFiscal o;
    o.FiltroGrupoFiscal = Texto(c, "BtnEd_FiltroGrupoFiscal");
    o.FiltroClassificacaoFiscal = Texto(c, "BtnEd_FiltroClassificacaoFiscal");
    o.FiltroCest = Texto(c, "BtnEd_FiltroCest");
    o.ClassificacaoFiscal = Texto(c, "BtnEd_ClassificacaoFiscal");
    o.ClassSemSimilarDescricao =
        static_cast<QPlainTextEdit *>(c->Controle(S("Mm_ClassSemSimilarDescricao")))->toPlainText();
    o.TIPIDescricao = static_cast<QLabel *>(c->Controle(S("Lbl_TIPIDescricao")))->text();
    o.OrigemMercadoria = Lista(c, "CmbBox_OrigemMercadoria")->currentIndex();
    o.CSTICMSInternoText = Lista(c, "CmbBox_VendasInternasCST")->currentText();
    o.BaseLegalVendasEstado = Texto(c, "BtnEd_BaseLegalVendasEstado");
    o.CSTICMSInterestadualText = Lista(c, "CmbBox_VendasInterestadualCST")->currentText();
    o.BaseLegalVendasInterestadual = Texto(c, "BtnEd_BaseLegalVendasInterestadual");
    o.CestCodigo = Texto(c, "BtnEd_Cest");
    o.Validar();
    if (!TPZ_Mensagem::Confirmacao(
            S("Essa alteração irá ser feita em todos os produtos e todas as grades que tenham essa classificação fiscal "
              "e esteja nesse grupo fiscal.\rApós concluído, o processo não pode ser revertido em caso de erros.\r"
              "Deseja continuar?")))
        return;
    try {
        o.Execute();
    } catch (const Exception &e) {
        throw TExceptionValidacao(S("Não foi possível fazer a alteração!\r") + e.Message());
    }
    TPZ_Mensagem::Aviso(S("Alteração executada com sucesso!"));
}
