/*
 * Gives the report-filter screens their common base and registers the lookups their rows name. The
 * constructor declares the lookups if needed and prepares the screen builder; a derived screen
 * then places controls of its own, calls Montar, and only after that reaches its controls by name.
 * The named accessors all go through FConstrutor, and the typed ones give null when the control is
 * of another class. Values typed are read back through Texto, Inteiro, Indice and Data, while the
 * buttons lead to the virtual GerarClick and LimparClick.
 */
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPesquisasNomeadas.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "links/forms/uT_LinkDynamicLabel.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// The text of a key in pTabela; a key that is no number (or none) names nothing.
TTextoPesquisa Texto(const char *pChave, const char *pTabela, const char *pCampo, const char *pCondicao = "",
                     bool pNumerica = true)
{
    // Captures by copy, but the copies are pointers: the strings given must live as long as the
    // catalogue, which the literals used below do.
    return [=](const Variant &pValor) {
        const QString lChave = pValor.IsNull() || pValor.IsEmpty() ? QString() : pValor.AsString().trimmed();
        bool lNumero = false;
        const qint64 n = lChave.toLongLong(&lNumero);
        // With a numeric key, "", "0" and "12a" all end here without a query. With pNumerica false
        // only an empty key does, so "SP" goes on to the lookup.
        if (lChave.isEmpty() || (pNumerica && (!lNumero || n == 0)))
            return QString();
        // The key travels as an integer for the numeric columns and as the typed text for the
        // others.
        const Variant v = TBaseDadosPadrao::BD()->GetLookup(pNumerica ? Variant(qint32(n)) : Variant(lChave),
                                                            S(pChave), S(pTabela), S(pCampo), S(pCondicao));
        return TPZ_String::VariantToStr(v, QString());
    };
}

// Turns the number a lookup dialog returns into the catalogue's key: 35 becomes the text "35", and
// 0 becomes an empty Variant, which stands for nothing chosen.
Variant Chave(qint64 pId)
{
    return pId == 0 ? Variant() : Variant(QString::number(pId));
}

}  // namespace

void DeclararPesquisasRelatorioGerencial()
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    // Adds the common prefix, so "Empresa" is declared as "RelatorioGerencial.Empresa", the name a
    // row must carry in its Pesquisa field.
    const auto D = [&c](const char *pNome, TPesquisaNomeada p, TTextoPesquisa t) {
        c.Declarar(QStringLiteral("RelatorioGerencial.") + S(pNome), std::move(p), std::move(t));
    };
    D("Empresa", [] { return Chave(TPZ_Consulta::Empresa()); },
      Texto("ID", "CADASTRO", "RAZAO_SOCIAL", "CHK_EMPRESA ='S'"));
    // Same search as "Empresa"; only the column shown beside the code differs.
    D("EmpresaFantasia", [] { return Chave(TPZ_Consulta::Empresa()); },
      Texto("ID", "CADASTRO", "FANTASIA", "CHK_EMPRESA = 'S'"));
    D("Cliente", [] { return Chave(TPZ_Consulta::Cliente(QString(), true, false, false)); },
      Texto("ID", "CADASTRO", "RAZAO_SOCIAL", "CHK_CLIENTE ='S'"));
    D("Fornecedor", [] { return Chave(TPZ_Consulta::Fornecedor(QString(), true)); },
      Texto("ID", "CADASTRO", "RAZAO_SOCIAL", "CHK_FORNECEDOR='S'"));
    D("Cidade", [] { return Chave(TPZ_Consulta::Cidade(QString(), S("Consulta de Cidade"))); },
      Texto("CODIGO_MUNICIPIO", "UF_MUNICIPIO_IBGE", "MUNICIPIO"));
    // The key here is letters, so the numeric check is turned off. Looking UF up by itself still
    // has a use: a code that is not in the table yields no text.
    D("Estado",
      [] {
          const QString uf = TPZ_Consulta::Estado();
          return uf.isEmpty() ? Variant() : Variant(uf);
      },
      Texto("UF", "UF_MUNICIPIO_IBGE", "UF", "", false));
    D("Produto", [] { return Chave(TPZ_Consulta::Produto()); }, Texto("ID", "PRODUTO", "DESCRICAO"));
    D("TabelaPreco", [] { return Chave(TPZ_Consulta::TabelaPreco()); }, Texto("ID", "TABELA_PRECO", "DESCRICAO"));
    // The condition stands both in the search and in the text lookup. If it were only in the
    // search, a code typed by hand could still name a table that the search does not offer.
    D("TabelaPrecoAtiva", [] { return Chave(TPZ_Consulta::TabelaPreco(S("STATUS = 0"))); },
      Texto("ID", "TABELA_PRECO", "DESCRICAO", "STATUS = 0"));
    D("RamoAtividade", [] { return Chave(TPZ_Consulta::RamoAtividade()); },
      Texto("ID", "CADASTRO_RAMO_ATIVIDADE", "DESCRICAO"));
    D("ProdutoGrupo", [] { return Chave(TPZ_Consulta::ProdutoGrupo()); }, Texto("ID", "PRODUTO_GRUPO", "DESCRICAO"));
    D("ProdutoMarca", [] { return Chave(TPZ_Consulta::ProdutoMarca()); }, Texto("ID", "PRODUTO_MARCA", "DESCRICAO"));
    D("ProdutoTamanho", [] { return Chave(TPZ_Consulta::ProdutoTamanho()); },
      Texto("ID", "PRODUTO_TAMANHO", "TAMANHO"));
    D("ProdutoCor", [] { return Chave(TPZ_Consulta::ProdutoCor()); }, Texto("ID", "PRODUTO_COR", "DESCRICAO"));
    // The sales screen names companies and customers by trade name, and by legal name
    // when they have none: a registration without one is still found.
    D("EmpresaNome", [] { return Chave(TPZ_Consulta::Empresa()); },
      Texto("ID", "CADASTRO", "coalesce(nullif(FANTASIA, ''), RAZAO_SOCIAL)", "CHK_EMPRESA = 'S'"));
    D("ClienteNome", [] { return Chave(TPZ_Consulta::Cliente(QString(), true, false, false)); },
      Texto("ID", "CADASTRO", "coalesce(nullif(FANTASIA, ''), RAZAO_SOCIAL)", "CHK_CLIENTE = 'S'"));
    D("UsuarioAtivo", [] { return Chave(TPZ_Consulta::Usuario(S("STATUS = 0"))); },
      Texto("ID", "SYS_USUARIO", "NOME", "STATUS = 0"));
    // Declared with an empty text function: whoever uses this lookup shows the code itself or
    // finds its own text.
    D("UFSigla",
      [] {
          const QString uf = TfOtr_ConsultaTipo::UFSigla();
          return uf.isEmpty() ? Variant() : Variant(uf);
      },
      TTextoPesquisa());
    D("Municipio", [] { return Chave(TPZ_ConsultaComum::Municipios()); },
      Texto("CODIGO_MUNICIPIO", "UF_MUNICIPIO_IBGE", "MUNICIPIO"));
}

// Keeps only a span over pLinhas, which the destructor reads again, so the array must outlive the
// form. No row is built yet: the derived constructor still has to add its own controls before it
// calls Montar.
TfRel_FiltroPadrao::TfRel_FiltroPadrao(TComponent *AOwner, const QString &pNome, const QString &pCaption,
                                       std::span<const TControleTela> pLinhas)
    : TForm(AOwner), FLinhas(pLinhas)
{
    SetName(pNome);
    SetCaption(pCaption);
    SetKeyPreview(true);
    // One name stands for the whole set, as all are declared together: the first screen opened
    // fills the catalogue and later ones skip it.
    if (!TPesquisasNomeadas::Catalogo().Contem(QStringLiteral("RelatorioGerencial.Empresa")))
        DeclararPesquisasRelatorioGerencial();
    FConstrutor = std::make_unique<TConstrutorTela>(this, FLinhas);
    FConstrutor->LinhasSobreBotoes(this, QStringLiteral("Pn_Filtros"), false, TPapelConteiner::Consulta,
                                   TPapelConteiner::Consulta);
    // The builder is offered the key first. When it takes it, Key becomes 0 to mark it as used;
    // otherwise the general form handling gets it.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
        else
            TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
}

TfRel_FiltroPadrao::~TfRel_FiltroPadrao()
{
    // A period edit checks itself as it loses the focus, and keeps it when its date is
    // impossible: emptied, it lets the focus go now, while the screen is whole.
    for (const TControleTela &c : FLinhas)
        if (c.Tipo == TTipoControle::Data)
            if (QLineEdit *e = Edit(S(c.Nome)))
                e->clear();
    // Must happen in this body: FConstrutor is destroyed right after it, and the child widgets
    // later still, in the base destructor.
    if (QWidget *w = focusWidget())
        DispararEvento([w] { w->clearFocus(); });
}

void TfRel_FiltroPadrao::Colocar(QWidget *pControle, int pOrdem, const QString &pCaption)
{
    FConstrutor->Colocar(pControle, QStringLiteral("Pn_Filtros"), pOrdem, pCaption);
}

// Call it once, after the last Colocar. The builder runs first because everything below finds the
// controls by name.
void TfRel_FiltroPadrao::Montar()
{
    FConstrutor->Montar();
    for (const TControleTela &c : FLinhas) {
        if (c.Tipo == TTipoControle::BotaoEdit)
            TPZ_Interface::SetKeyPress(Controle(S(c.Nome)), &TPZ_Interface::KeyPressNumeric);
        if (c.Tipo == TTipoControle::Botao)
            if (auto *b = qobject_cast<TButton *>(Controle(S(c.Nome))))
                b->setEnabled(true);
    }
    // Either name is accepted for the button, and a screen with neither is left alone. GerarClick
    // is virtual and resolved at the click, so it reaches the derived screen.
    for (const char *lGerar : {"Btn_Gerar", "btnGerar"})
        if (auto *b = qobject_cast<TButton *>(Controle(S(lGerar))))
            b->OnClick = [this](QObject *) { GerarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Limpar"))))
        b->OnClick = [this](QObject *) { LimparClick(); };
}

QWidget *TfRel_FiltroPadrao::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

QLineEdit *TfRel_FiltroPadrao::Edit(const QString &pNome) const
{
    return qobject_cast<QLineEdit *>(Controle(pNome));
}

QComboBox *TfRel_FiltroPadrao::Combo(const QString &pNome) const
{
    return qobject_cast<QComboBox *>(Controle(pNome));
}

QLabel *TfRel_FiltroPadrao::Rotulo(const QString &pNome) const
{
    return qobject_cast<QLabel *>(Controle(pNome));
}

QString TfRel_FiltroPadrao::Texto(const QString &pNome) const
{
    const QLineEdit *e = Edit(pNome);
    return e ? e->text().trimmed() : QString();
}

// Text that is no valid 32-bit number also gives 0, so 0 cannot be told apart from an empty edit.
qint32 TfRel_FiltroPadrao::Inteiro(const QString &pNome) const
{
    const QString t = Texto(pNome);
    return t.isEmpty() ? 0 : t.toInt();
}

// The result is -1 both for a list with nothing selected and for a name that is no list.
int TfRel_FiltroPadrao::Indice(const QString &pNome) const
{
    const QComboBox *c = Combo(pNome);
    return c ? c->currentIndex() : -1;
}

// Judges only by what GetNumber keeps of the text; whether the date is a possible one is not
// checked here.
bool TfRel_FiltroPadrao::TemData(const QString &pNome) const
{
    return !TPZ_String::GetNumber(Texto(pNome)).isEmpty();
}

// Ask TemData first: the text is converted as it stands, with no default for an empty edit.
TDateTime TfRel_FiltroPadrao::Data(const QString &pNome) const
{
    return StrToDate(Texto(pNome));
}

void TfRel_FiltroPadrao::MostrarNome(const QString &pEdit)
{
    FConstrutor->MostrarTexto(pEdit);
}

// Needs the controls built by Montar. If either name is missing or of another class, no link is
// made and nothing is reported.
void TfRel_FiltroPadrao::Link(const QString &pEdit, const QString &pRotulo, TRelDinamicoTipoLkp pTipo)
{
    auto *e = qobject_cast<TRzButtonEdit *>(Controle(pEdit));
    auto *l = qobject_cast<TRzLabel *>(Controle(pRotulo));
    if (e && l)
        TLinksBotaoEdit::setLink(l, e, pTipo);
}

void TfRel_FiltroPadrao::HabilitarEmpresa(const QString &pEdit)
{
    if (QLineEdit *e = Edit(pEdit))
        e->setEnabled(GSysCfg() && GSysCfg()->Geral()->MultiEmpresa);
}

// A default of 0 leaves the edit as it was. Otherwise, with default 3, the edit gets "3" and the
// name is asked for explicitly, because setText does not emit editingFinished.
void TfRel_FiltroPadrao::PrepararEmpresa(const QString &pEdit)
{
    HabilitarEmpresa(pEdit);
    const qint32 lPadrao = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    if (lPadrao != 0 && Edit(pEdit)) {
        Edit(pEdit)->setText(QString::number(lPadrao));
        MostrarNome(pEdit);
    }
}

// Each name may be an edit or a label, tried in that order; a name that is neither is skipped.
void TfRel_FiltroPadrao::Esvaziar(std::initializer_list<const char *> pNomes)
{
    for (const char *n : pNomes) {
        if (QLineEdit *e = Edit(S(n)))
            e->clear();
        else if (QLabel *l = Rotulo(S(n)))
            l->clear();
    }
}

// Does nothing by default; a screen whose description has "Btn_Limpar" overrides it.
void TfRel_FiltroPadrao::LimparClick()
{
}
