#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <QColor>
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "DOZuCodigoLista.h"
#include "StdCtrls.h"

class QBoxLayout;
class QTabWidget;
class QVBoxLayout;
class TBasePesquisaCursor;
class TBaseSistema;
class TDataSource;
class TDBGrid;

// A screen described as data: its controls, pages, boxes and command buttons
// are rows, built into named controls in Qt layouts over the data-aware
// controls of ui/. The names stay the screen's own, so theming, permissions and
// tests find them; sizes are minimums, never fixed geometry, so no font or DPI
// clips a caption. Write rows with designated initializers, naming only what
// differs from the defaults (in the order the fields are declared):
//
//   {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
//    .Itens = ItensDaTabela<kStatusCadastro>}

enum class TTipoControle {
    Edit,             // text edit
    Numero,           // whole numbers: digits only
    Moeda,            // decimals (Decimais of them), the comma or the point as separator
    Data,             // a date typed dd/mm/yyyy, checked on leaving it
    Memo,             // several lines of text
    Senha,            // a password: never bound, "*" for each character
    Rotulo,           // a bound read-only caption (without a field: a fixed text)
    Combo,            // a list: coded {code, text} items store the code; plain items store the text
    Check,            // a check box storing 'S'/'N'
    Radio,            // a radio group over coded items, storing the code
    Imagem,           // the picture a blob field holds
    BotaoEdit,        // an edit whose button, or F5, opens the row's lookup; its text beside
    GradeDetalhe,     // a data grid over a child entity (row in edit across cells, Insert,
                      // Ctrl+Del, Esc, Down on the last row)
    ListaEditavel,    // a one-column list of texts edited in place (TGradeLista)
    Botao,            // a command button with its key; without a page it joins the command panel;
                      // MesmaLinha puts it beside the row before it. With Itens it drops a menu of
                      // them instead: {item name, caption}, "-" a separator; the items are tagged
                      // 1, 2... in order, separators left out (ItemMenu finds one)
    Ajuda,            // a small help button beside the row before it, usable in either mode; its
                      // Caption is its hint (a number there marks it a help button)
    Pagina,           // a tab page: top level without a page, a sub-page inside one
    Grupo,            // a framed group of rows
    GrupoRecolhivel,  // a collapsible search box; of two or more in one place exactly one is open
                      // (in an item panel each folds on its own, closed unless Aberto)
    Abas,             // a strip of tabs without pages, the whole width: the tabs are the Itens' texts
                      // and those the screen adds while it runs; the screen reacts to the tab chosen
    PainelItens,      // a framed group of rows editing one item of a child entity (header-and-items
                      // screens): enabled only while an item is edited (HabilitarItens), never by edit mode
    Legenda,          // a colour legend: its Caption, then one swatch per item {"#RRGGBB", text}; grids
                      // read their row colours from it (CorLegenda), so rows and legend agree
};

// The items of a combo box or radio group: {code stored, text shown}; an item
// without a text shows its code.
using TItensTela = QList<QPair<QString, QString>>;
// Where the items come from: a code list of core, or a list the row's entity
// gives (its rows are read when the screen is built).
using TFonteItens = TItensTela (*)(TBaseSistema *pEntidade);

template <const auto &ATabela>
TItensTela ItensDaTabela(TBaseSistema *)
{
    return ItensDaLista(ATabela);
}
// Plain texts as items: each stored as shown.
TItensTela ItensDeTextos(const QStringList &pTextos);
// Texts coded by their position ("0", "1"...), for a filter that takes the position.
TItensTela ItensNumerados(const QStringList &pTextos);
// The rows of an editable list as the row's entity holds them, and where they
// go back before it is saved (a list kept in one field, by the entity's rules).
using TLerLinhas = QStringList (*)(TBaseSistema *pEntidade);
using TGravarLinhas = void (*)(TBaseSistema *pEntidade, const QStringList &pLinhas);

// A column of a grid: the search grid of the screen or a detail grid.
struct TColunaTela {
    const char *Campo = "";
    const char *Titulo = "";
    int Largura = 64;  // pixels, at least
    bool SomenteLeitura = false;
};

struct TControleTela {
    // What it is.
    const char *Nome = "";     // the control's name
    const char *Caption = "";  // beside it; a check box's, button's, page's or box's own text
    const char *Campo = "";    // the bound field ("" for none)
    TTipoControle Tipo = TTipoControle::Edit;
    int Tamanho = 0;           // characters typed at most (0: no limit); the control is as wide as that
    TEditCharCase Caixa = ecNormal;
    int Tag = 0;
    // Where it sits and what it binds.
    const char *Fonte = nullptr;   // the entity: null for the screen's main one, else a named child
    const char *Pagina = nullptr;  // the page or box it sits in (null: the main page; a page row: top level)
    int Ordem = 0;                 // rows of one place are laid out by Ordem, then as written
    bool MesmaLinha = false;       // beside the row before it, not below
    // What some kinds need.
    TFonteItens Itens = nullptr;       // Combo, Radio
    bool Digitavel = false;            // Combo: typed as well as picked (a pick moves on, as Enter would)
    const char *Pesquisa = nullptr;    // BotaoEdit: the lookup, the entity's own or the catalogue's
    const char *NomeTexto = nullptr;   // BotaoEdit: the caption beside it showing the lookup's text ...
    const char *CampoTexto = nullptr;  // ... bound to this field
    int Decimais = 2;                  // Moeda
    std::span<const TColunaTela> Colunas = {};  // GradeDetalhe
    const char *Recusar = nullptr;     // ListaEditavel: characters no cell takes ...
    TLerLinhas LerLinhas = nullptr;    // ... its rows, shown with each record ...
    TGravarLinhas GravarLinhas = nullptr;  // ... and handed back before each save
    QKeyCombination Tecla = Qt::Key_unknown;    // Botao: clicks it; Pagina: shows it; GrupoRecolhivel: opens it
    bool Aberto = false;               // GrupoRecolhivel: the one open when the screen opens
    bool Avancada = false;             // GrupoRecolhivel: the advanced search box; open, the search runs
                                       // on the filter rows instead of the key words
    const char *Filtro = nullptr;      // unbound Edit, Numero or Combo: the search's filter it fills
                                       // (TBasePesquisaCursor::DefinirFiltro) when the advanced search runs
    // How it behaves.
    bool SomenteLeitura = false;  // never edited (a grid: read-only; a page or box: left alone by edit mode)
    bool Oculto = false;          // built and bound, never shown
};

// Rows written in parts joined into one array, so a block several screens show
// the same way (a party's address) is written once: JuntarLinhas(std::to_array<TControleTela>({...}), Bloco(...)).
template <std::size_t... N>
constexpr std::array<TControleTela, (N + ...)> JuntarLinhas(const std::array<TControleTela, N> &...pPartes)
{
    std::array<TControleTela, (N + ...)> r{};
    std::size_t i = 0;
    ((std::copy(pPartes.begin(), pPartes.end(), r.begin() + i), i += N), ...);
    return r;
}

// One of the registration base's own controls: its name and caption when the
// screen's differ (null keeps the base's), and for the search controls the box
// or page they sit in and their order there (null: the search line).
struct TControleBase {
    const char *Nome = nullptr;
    const char *Caption = nullptr;
    const char *Pagina = nullptr;
    int Ordem = 0;
};

struct TControlesBase {
    TControleBase Novo, Editar, Excluir, Gravar, Cancelar;
    TControleBase Consulta, Pesquisar, LimparPesquisa;
    TControleBase PaginaConsulta, PaginaPrincipal;
};

struct TDescricaoTela {
    QString Caption;
    QString NomeForm;
    QString NomeGrade = QStringLiteral("Grd_Grade");  // the read-only search grid
    bool ComExcluir = true;
    QString PerguntaCancelar;  // whole question text
    QString PerguntaExcluir;
    // getRegistro's refusal while a record is being edited.
    QString MensagemEmEdicao =
        QStringLiteral("Não é possivel abrir este registro,\rpois já existe um registro sendo incluido ou editado");
    bool MostrarGravado = false;  // after a save the search shows the record saved
    TControlesBase Base = {};
    std::span<const TControleTela> Controles = {};
    std::span<const TColunaTela> Colunas = {};
};

// What edit mode does to the rows of a place: the main page's are edited only
// in edit mode, the command panel's buttons are used only out of it, the search
// page's are left as they are.
enum class TPapelConteiner { Edicao, Comandos, Consulta, Itens };

// Builds the rows of one screen: the form names its places (pages, panels) and
// the entities rows bind to, then Montar checks every row and builds them. A
// row naming a field, page, entity or lookup that does not exist, or a name
// used twice, is refused with one message naming every such row; nothing is
// built then.
class TMenuItem;

class TConstrutorTela {
public:
    TConstrutorTela(TComponent *pDono, std::span<const TControleTela> pLinhas);
    ~TConstrutorTela();
    TConstrutorTela(const TConstrutorTela &) = delete;
    TConstrutorTela &operator=(const TConstrutorTela &) = delete;

    // A place of the form rows go into, at pPosicao of pLayout onwards; the
    // default place takes the rows that name none. Labels sit beside their
    // controls, or above them with pRotulosAcima.
    void Conteiner(const QString &pNome, QWidget *pWidget, QBoxLayout *pLayout, int pPosicao, TPapelConteiner pPapel,
                   bool pPadrao = false, bool pRotulosAcima = false);
    // A dialog's frame: a panel of rows (the default place, pLinhas) over a panel of
    // buttons kept to the right ("Pn_Botoes"); with pEsticar the rows take the height the
    // window grows by. Returns the window's layout, for what the dialog puts between.
    QVBoxLayout *LinhasSobreBotoes(QWidget *pJanela, const QString &pLinhas, bool pEsticar = false,
                                   TPapelConteiner pPapel = TPapelConteiner::Edicao,
                                   TPapelConteiner pPapelBotoes = TPapelConteiner::Comandos);
    // Where the top-level page rows go.
    void Paginas(QTabWidget *pPaginas, TPapelConteiner pPapel = TPapelConteiner::Edicao);
    // An entity rows bind to: "" the main one, else the name rows give in Fonte.
    void Fonte(const QString &pNome, TBaseSistema *pEntidade);
    // A bare data source (screens and tests without an entity).
    void Fonte(const QString &pNome, TDataSource *pFonte);
    // A control the form made itself (one no kind describes), laid out among the rows
    // of pConteiner; with pCaption it takes a label beside it as a row does, and a
    // button then sits in the rows, not in the button bar.
    void Colocar(QWidget *pControle, const QString &pConteiner, int pOrdem, const QString &pCaption = QString());

    void Montar();

    // After Montar: the rows' controls as edit mode wants them.
    void Habilitar(bool pEdicao);
    // The rows of the item panels: enabled while an item is edited, else disabled.
    void HabilitarItens(bool pEditando);
    // The same for one panel only (and what it holds): a screen with several detail
    // panels opens the one whose row is being edited.
    void HabilitarItens(bool pEditando, const QString &pPainel);
    // The colour of the legend row pNome's swatch pIndice (invalid when there is none).
    QColor CorLegenda(const QString &pNome, int pIndice) const;
    // pGrade draws each row on the colour of legend pNome's swatch pSwatch(row), row being the
    // data set's (-1 for one it does not hold yet); -1 or a swatch the legend lacks keeps the
    // grid's colour. The text is black, and the selected row's bold with pNegritoSelecionada.
    void PintarPelaLegenda(TDBGrid *pGrade, const QString &pNome, std::function<int(int pLinha)> pSwatch,
                           bool pNegritoSelecionada) const;
    // The editable lists from their entities' records, and back to them.
    void LerListas();
    void GravarListas();
    // The first control of pConteiner (and what it holds) that takes typing now.
    QWidget *PrimeiroEditavel(const QString &pConteiner) const;
    // The search filters of the rows that name one (TControleTela::Filtro): an edit's text
    // without the blanks around it, a list's code.
    void DefinirFiltros(TBasePesquisaCursor *pPesquisa) const;
    // An unbound BotaoEdit's key: the text its lookup gives for it beside it (NomeTexto),
    // the key cleared when no row has it. Done on leaving the key; a screen that sets the
    // key itself calls it.
    void MostrarTexto(const QString &pNome);
    // The advanced search box (TControleTela::Avancada) is open.
    bool AvancadaAberta() const;
    // A row's key: clicks its button, shows its page or opens its box; true when taken.
    bool Tecla(int pKey, Qt::KeyboardModifiers pShift);
    QWidget *Controle(const QString &pNome) const;
    // An item of a button's drop-down menu, by its name; null when there is none.
    TMenuItem *ItemMenu(const QString &pNome) const;
    const TControleTela *Linha(const QString &pNome) const;

    // The search grid's columns, then the grid bound to pFonte.
    static void Colunas(TDBGrid *pGrade, std::span<const TColunaTela> pColunas, TDataSource *pFonte);

private:
    struct TDados;
    TDados *D;
};
