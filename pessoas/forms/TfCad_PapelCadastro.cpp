/*
 * Runs the supplier, carrier and accountant screens from one form class, with TPapelTela choosing
 * the texts, rows, columns and rules. Descricao builds the screen description once per role, the
 * constructor ties it to the party, its billing address and, for the accountant, a fiscal profile,
 * and LigarEventos then hooks the controls. A search fills FConsulta, and the chosen row is loaded
 * into FCadastro for viewing or editing. HabilitaForm keeps the dependent records in step with the
 * party's edit state. ValidarCnpjCpf may cancel the current edit and switch to another party, so
 * Gravar looks at the state again after calling it.
 */
#include "pessoas/forms/TfCad_PapelCadastro.h"

#include <QApplication>
#include <QComboBox>

#include "Auxiliares.h"
#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "bPZ_Mensagem.h"
#include "login/uT_PesquisaIni.h"
#include "pessoas/TOtr_ConsultaCNPJReceita.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/uT_CadastroTextos.h"
#include "pessoas/uT_PessoasConfig.h"
#include "uT_TipoComumException.h"
#include "enums/TModuloConsulta.h"

namespace {

using namespace ItensPessoas;

// These names serve as the Nome of a page or group, as the Pagina of the rows inside it and as the
// key for later lookups, so all uses must go through the constants.
constexpr const char *kEndereco = "TabSht_Endereco";
constexpr const char *kOutras = "TbSht_OtrInf";
constexpr const char *kSimples = "GrpBoxDin_PesquisaSimples";
constexpr const char *kAvancada = "grpBox_Cadastros";

// What the three screens say differently.
struct TFrases {
    // The table in Frases fills these by position. All are plain strings, so two texts in the
    // wrong order would still compile and simply show up in the wrong place.
    const char *Caption, *NomeForm, *Cancelar, *Excluir, *FalhaExcluir, *EmEdicao, *Secao;
};

// The enum value is the index, with no range check: the rows must stay in the numeric order of
// TPapelTela, and a new role needs a new row here.
const TFrases &Frases(TPapelTela p)
{
    static const TFrases kFrases[] = {
        {"Cadastro de Fornecedores", "fCad_Fornecedor", "Deseja cancelar a inclusão ou a edição do Fornecedor?",
         "Deseja realmente excluir o Fornecedor?", "Não foi possivel excluir o Fornecedor",
         "Não é possivel abrir este fornecedor,\rpois já existe um cadastro de fornecedor sendo incluido ou editado",
         "CadFornecedorNFE"},
        {"Cadastro de Transportadora", "fCad_Transportadora", "Deseja cancelar a inclusão ou a edição da Transportadora?",
         "Deseja realmente excluir a Transportadora?", "Não foi possivel excluir a Transportadora", "",
         "CadTransportadoresNFE"},
        {"Cadastro de Contabilidade", "fCad_Contabilidade", "Deseja cancelar a inclusão ou a edição da Contabilidade?",
         "Deseja realmente excluir a Contabilidade?", "Não foi possivel excluir a Contabilidade", "",
         "CadContabilidade"},
    };
    return kFrases[int(p)];
}

// The rows: the search boxes, the record and its billing address. The role's own
// rows sit where the role has them; the rest is shared.
std::vector<TControleTela> Linhas(TPapelTela p)
{
    const bool lForn = p == TPapelTela::Fornecedor, lTransp = p == TPapelTela::Transportadora,
               lCont = p == TPapelTela::Contabilidade;
    // The order of the calls to A is the order of the rows, and MesmaLinha refers to the row
    // before. Moving or making a row conditional can therefore change the line its neighbour lands
    // on.
    std::vector<TControleTela> r;
    const auto A = [&r](TControleTela c) { r.push_back(c); };
    // Search page.
    A({.Nome = kSimples, .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
       .Pagina = "TabSht_Consulta", .Aberto = true});
    if (!lCont)
        A({.Nome = "Lbl_Dica", .Caption = "Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas",
           .Tipo = TTipoControle::Rotulo, .Pagina = kSimples, .Ordem = 1});
    A({.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = kSimples, .Ordem = 2});
    A({.Nome = "Btn_LimparSimples", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao, .Pagina = kSimples,
       .Ordem = 2});
    A({.Nome = kAvancada, .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "TabSht_Consulta",
       .Avancada = true});
    A({.Nome = "Ed_Razao", .Caption = lCont ? "Razão Social" : "Razao Social", .Tamanho = 60, .Caixa = ecUpperCase,
       .Pagina = kAvancada, .Filtro = "RAZAO"});
    A({.Nome = "Ed_Fantasia", .Caption = "Fantasia", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = kAvancada,
       .Filtro = "FANTASIA"});
    A({.Nome = "Ed_CnpjCpf", .Caption = lCont ? "CPF" : "CNPJ / CPF", .Tamanho = 18, .Caixa = ecUpperCase,
       .Pagina = kAvancada, .Filtro = "CNPJ_CPF"});
    A({.Nome = "Ed_Codigo", .Caption = lCont ? "Código" : "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9,
       .Pagina = kAvancada, .MesmaLinha = true, .Filtro = "ID"});
    A({.Nome = "Ed_Cidade", .Caption = "Cidade", .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = kAvancada,
       .Filtro = "CIDADE"});
    // Only the carrier has this box; LimparPesquisa still names it for every role and skips it
    // when it is not found.
    if (lTransp)
        A({.Nome = "Ed_Fones", .Caption = "Fone/Fone O./Fax/Cel.", .Tipo = TTipoControle::Numero, .Tamanho = 15,
           .Pagina = kAvancada, .MesmaLinha = true, .Filtro = "FONES"});
    A({.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = kAvancada,
       .Itens = ItensDaTabela<kStatusPesquisa>, .Filtro = "STATUS"});
    A({.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = TTipoControle::Combo, .Pagina = kAvancada, .MesmaLinha = true,
       .Itens = ItensDaTabela<kOrdemPesquisa>, .Filtro = "ORDEM"});
    // The record.
    A({.Nome = "DBLbl_ID", .Caption = lCont ? "Código" : "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo,
       .Tamanho = 10});
    A({.Nome = "DBEd_Data", .Caption = lTransp ? "Data de Cadastro" : "Dt. de Cad.", .Campo = "DATA_CADASTRO",
       .Tamanho = 19, .MesmaLinha = true, .SomenteLeitura = true});
    // The accountant sees the person type as a label and has no DBCmbBox_FisicaJuridica, which is
    // why HabilitaForm gives the first focus to the document instead.
    if (lCont)
        A({.Nome = "RzDBLblTipo", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Rotulo,
           .Tamanho = 10});
    else
        A({.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
           .Itens = Pessoa});
    A({.Nome = "DBEd_CnpjCpf", .Caption = lCont ? "CPF" : "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18,
       .MesmaLinha = true});
    A({.Nome = "DBEd_InscRG", .Caption = "IE / RG", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
       .MesmaLinha = true});
    if (lForn || lCont)
        A({.Nome = "DBEd_InscMunicipal", .Caption = "Ins. Municipal", .Campo = "INSCRICAO_MUNICIPAL", .Tamanho = 20,
           .MesmaLinha = true});
    A({.Nome = "DBEd_Razao", .Caption = lCont ? "Razão Social" : "Razao Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 100,
       .Caixa = ecUpperCase});
    A({.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase});
    A({.Nome = "DBEd_EMail", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100});
    A({.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .MesmaLinha = true,
       .Itens = Status});
    if (lForn || lCont)
        A({.Nome = "DBCmbBox_ContribuinteICMS", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
           .Tipo = TTipoControle::Combo, .Itens = Contribuinte, .SomenteLeitura = lCont});
    // AplicarPessoa and AplicarUF switch some of these supplier fields on and off, so both are
    // called for the supplier alone.
    if (lForn) {
        A({.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
           .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Regime});
        A({.Nome = "DBEd_Suframa", .Caption = "Suframa", .Campo = "INSCRICAO_SUFRAMA", .Tamanho = 9});
        A({.Nome = "DBEd_DocEstrangeiro", .Caption = "Doc Estrangeiro", .Campo = "DOCUMENTO_ESTRANGEIRO", .Tamanho = 20,
           .MesmaLinha = true});
    }
    if (lTransp)
        A({.Nome = "DBEd_UrlConsulta", .Caption = "Url de Consulta", .Campo = "URL_CONSULTA", .Tamanho = 200});
    // These two rows read from the source named "FFiscal", which the constructor registers under
    // the same condition. Offering them to another role means creating that source for it too.
    if (lCont) {
        A({.Nome = "DBEd_FS_CRCContabilista", .Caption = "CRC Contabilista", .Campo = "CRC_CONTABILISTA", .Tamanho = 20,
           .Fonte = "FFiscal"});
        A({.Nome = "DBEd_FS_CNPJContabilista", .Caption = "CNPJ", .Campo = "CONTABILISTA_CNPJ", .Tamanho = 18,
           .Caixa = ecUpperCase, .Fonte = "FFiscal", .MesmaLinha = true});
    }
    A({.Nome = "DBChkBox_Cliente", .Caption = "Cliente", .Campo = "CHK_CLIENTE", .Tipo = TTipoControle::Check,
       .SomenteLeitura = lCont});
    A({.Nome = "DBChkBox_Fornecedor", .Caption = "Fornecedor", .Campo = "CHK_FORNECEDOR", .Tipo = TTipoControle::Check,
       .MesmaLinha = true, .SomenteLeitura = lCont});
    A({.Nome = "DBChkBox_Transportadora", .Caption = "Transportadora", .Campo = "CHK_TRANSPORTADORA",
       .Tipo = TTipoControle::Check, .MesmaLinha = true, .SomenteLeitura = lCont});
    if (lForn)
        A({.Nome = "DBChkBox_Empresa", .Caption = "Empresa", .Campo = "CHK_EMPRESA", .Tipo = TTipoControle::Check,
           .MesmaLinha = true});
    if (lCont)
        A({.Nome = "DBChkBox_Contabilidade", .Caption = "Contabilidade", .Campo = "CHK_CONTABILIDADE",
           .Tipo = TTipoControle::Check, .MesmaLinha = true, .SomenteLeitura = true});
    A({.Nome = "DBMm_Observacao", .Caption = lCont ? "Observações" : "Observacoes", .Campo = "OBSERVACAO",
       .Tipo = TTipoControle::Memo});
    if (!lCont)
        A({.Nome = "Btn_AtualizarDados", .Caption = "Atualizar com as info. da Rec. Federal", .Tipo = TTipoControle::Botao,
           .Pagina = "TabSht_Principal"});
    // Billing address.
    A({.Nome = kEndereco, .Caption = lCont ? "Endereço [Alt + E]" : "Endereco [Alt + E]", .Tipo = TTipoControle::Pagina,
       .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_E});
    // The shared rows come in two parts so that the street, declared here, sits between the CEP
    // rows and the rest of the address.
    for (const TControleTela &c : LinhasCep(kEndereco))
        A(c);
    A({.Nome = "DBEd_Logradouro", .Caption = "Endereco", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
       .Fonte = "FEndereco", .Pagina = kEndereco});
    for (const TControleTela &c : LinhasEndereco(kEndereco))
        A(c);
    if (!lCont)
        A({.Nome = "DBCmbBox_Preferencial", .Caption = "Fone Preferencial", .Campo = "FONE_PREFERENCIAL",
           .Tipo = TTipoControle::Combo, .Fonte = "FEndereco", .Pagina = kEndereco, .Itens = Preferencial});
    // Without the preferred-phone combo there is nothing to share a line with, so for the
    // accountant the contact starts a line of its own.
    A({.Nome = "DBEd_Contato", .Caption = "Contato", .Campo = "CONTATO", .Tamanho = 60, .Caixa = ecUpperCase,
       .Fonte = "FEndereco", .Pagina = kEndereco, .MesmaLinha = !lCont});
    A({.Nome = "DBEd_CONTATO_EMAIL", .Caption = "Contato E-Mail", .Campo = "CONTATO_EMAIL", .Tamanho = 100,
       .Caixa = lTransp ? ecLowerCase : ecNormal, .Fonte = "FEndereco", .Pagina = kEndereco});
    A({.Nome = "DBMm_EndObservacao", .Caption = lCont ? "Observações" : "Observacoes", .Campo = "OBSERVACAO",
       .Tipo = TTipoControle::Memo, .Fonte = "FEndereco", .Pagina = kEndereco});
    A({.Nome = "DBEd_Cidade", .Campo = "CIDADE", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
       .Oculto = true});
    A({.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
       .Oculto = true});
    if (lTransp) {
        A({.Nome = kOutras, .Caption = "Outras Informações [Alt + O]", .Tipo = TTipoControle::Pagina,
           .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_O});
        A({.Nome = "DBEd_RNTRC", .Caption = "RNTRC", .Campo = "RNTRC", .Tipo = TTipoControle::Numero, .Tamanho = 20,
           .Pagina = kOutras});
    }
    return r;
}

// The document column is shown to the supplier only, yet PesquisaSimples reads CNPJ_CPF from the
// query for every role, so the query must supply that field even where the grid does not show it.
std::vector<TColunaTela> Colunas(TPapelTela p)
{
    const bool lCont = p == TPapelTela::Contabilidade;
    std::vector<TColunaTela> c{{.Campo = "ID", .Titulo = lCont ? "Código" : "Codigo", .Largura = 70},
                               {.Campo = "RAZAO_SOCIAL", .Titulo = lCont ? "Razão Social" : "Razao Social", .Largura = 280},
                               {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 200},
                               {.Campo = "FONE", .Titulo = "Fone", .Largura = 110},
                               {.Campo = "CELULAR", .Titulo = "Celular", .Largura = 110},
                               {.Campo = "CIDADE", .Titulo = "Cidade", .Largura = 160}};
    if (p == TPapelTela::Fornecedor)
        c.push_back({.Campo = "CNPJ_CPF", .Titulo = "CPF/CNPJ", .Largura = 140});
    return c;
}

// Built on the first request for a role and then reused by every later form of that role. Nothing
// in it may depend on one particular form or on the record being shown.
const TDescricaoTela &Descricao(TPapelTela p)
{
    // The row and column vectors live in the same heap object as the description made from them.
    // It is never freed, so the returned reference, and anything in it that points into the
    // vectors, stays valid while the program runs.
    struct TMontada {
        std::vector<TControleTela> Linhas;
        std::vector<TColunaTela> Colunas;
        TDescricaoTela Descricao;
    };
    // One slot per role, indexed by the enum value; a fourth role needs a larger array as well as
    // its row in Frases.
    static TMontada *kMontadas[3] = {};
    TMontada *&m = kMontadas[int(p)];
    if (!m) {
        m = new TMontada{Linhas(p), Colunas(p), {}};
        const TFrases &f = Frases(p);
        m->Descricao = TDescricaoTela{
            .Caption = S(f.Caption),
            .NomeForm = S(f.NomeForm),
            .PerguntaCancelar = S(f.Cancelar),
            .PerguntaExcluir = S(f.Excluir),
            .MensagemEmEdicao = S(f.EmEdicao),
            .MostrarGravado = true,
            .Base = {.Novo = {.Caption = "Novo [F2]"},
                     .Editar = {.Caption = "Editar [F3]"},
                     .Gravar = {.Caption = "Gravar [F10]"},
                     .Cancelar = {.Caption = "Cancelar [F9]"},
                     .Consulta = {.Nome = "ED_Consulta", .Pagina = kSimples},
                     .Pesquisar = {.Nome = p == TPapelTela::Contabilidade ? "BtBtn_Pesquisa" : "BtBtn_Pesquisar",
                                   .Pagina = kAvancada, .Ordem = 9},
                     .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]", .Pagina = kAvancada, .Ordem = 9},
                     .PaginaConsulta = {.Caption = "     Consulta     "},
                     .PaginaPrincipal = {.Caption = "     Principal     "}},
            .Controles = m->Linhas,
            .Colunas = m->Colunas,
        };
    }
    return m->Descricao;
}

}  // namespace

// The base class is constructed first, so the description is chosen from the parameter pPapel; the
// member FPapel has no value yet at that point. The two factories decide which party and query
// classes the screen works with. The address is created on FCadastro, which therefore has to exist
// before it.
TfCad_PapelCadastro::TfCad_PapelCadastro(TComponent *AOwner, TPapelTela pPapel, TCriarCadastro pCadastro,
                                         TCriarConsulta pConsulta)
    : TfCad_CadastroPadrao(AOwner, Descricao(pPapel)),
      FCadastro(pCadastro(this)),
      FConsulta(pConsulta(this)),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro)),
      FPapel(pPapel)
{
    Entidades(FCadastro, FConsulta);
    FCadastro->SetServeTela(true);
    AdicionarFonte(S("FEndereco"), FEndereco);
    if (FPapel == TPapelTela::Contabilidade) {
        FFiscal = TBase::Create<TCad_CadastroFiscal>(FCadastro);
        // The mask has fourteen positions plus the CNPJ punctuation, 2+3+3+4+2, and uses the
        // letter-or-digit position because a CNPJ may contain letters.
        FFiscal->Campo(S("CONTABILISTA_CNPJ"))->SetEditMask(S("!AA.AAA.AAA/AAAA-AA;1; "));
        AdicionarFonte(S("FFiscal"), FFiscal);
    }
    TCns_CepLogradouro::DeclararEm(FEndereco);
    // Rows refer to "FEndereco" and "FFiscal" by name, so both sources are registered before the
    // binding. The events come last because they look up finished controls.
    Vincular();
    LigarEventos();
}

// The settings section under which this role remembers its search box, so a choice made on the
// supplier screen does not change the carrier's.
QString TfCad_PapelCadastro::Secao() const
{
    return S(Frases(FPapel).Secao);
}

// Called once, from the constructor. Most lookups are tested for null because a role may lack the
// control; the two simple-search buttons are not, since Linhas adds them for every role.
void TfCad_PapelCadastro::LigarEventos()
{
    Botao(S("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { PesquisaSimples(); };
    Botao(S("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    if (TButton *b = Botao(S("Btn_AtualizarDados")))
        b->OnClick = [this](QObject *) { AtualizarDados(); };
    // Enter in the keyword edit searches when there is something to search for (the
    // accountant's, always); the form sees keys first, so it is taken there.
    OnKeyDown = [this, lTeclas = std::move(OnKeyDown)](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Other keys, and Enter on an empty keyword box outside the accountant's screen, go on to
        // the handler that was installed before this one. Clearing Key stops the form from acting
        // on the same Enter again.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Ed_Consulta->hasFocus()
            && (FPapel == TPapelTela::Contabilidade || !Ed_Consulta->Text().trimmed().isEmpty())) {
            Key = 0;
            PesquisaSimples();
            return;
        }
        if (lTeclas)
            lTeclas(Sender, Key, Shift);
    };
    // The duplicate-document question when leaving the document (the carrier asks on save only).
    if (FPapel != TPapelTela::Transportadora)
        for (const char *c : {"DBEd_CnpjCpf", "DBEd_InscMunicipal"})
            if (auto *e = Controle<TCustomLineEdit>(S(c)))
                e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    if (auto *e = Controle<TCustomLineEdit>(S("DBEd_CEP")))
        e->OnExit = [this](QObject *) {
            // Leaving the field while only viewing must not touch the address, and without an
            // address record there is nothing to fill.
            if (!ModoEdicao() || FEndereco->DtSet()->IsEmpty())
                return;
            FEndereco->ColocaCep();
            // With the street filled, the next thing to type is the number. If it is still blank,
            // focus is left alone so the street can be entered by hand.
            if (!FEndereco->Campo(S("LOGRADOURO"))->AsString().trimmed().isEmpty())
                TPZ_Interface::SetFocus(Controle(S("DBEd_Numero")));
        };
    // A document typed as digits takes its mask on leaving; a CNPJ may hold letters only for the accountant.
    if (auto *e = Controle<TCustomLineEdit>(S("Ed_CnpjCpf"))) {
        const bool lLetras = FPapel == TPapelTela::Contabilidade;
        // Backspace arrives here as character 8 and has to be let through with the digits and
        // punctuation. Replacing the key with a null character drops it.
        TPZ_Interface::SetKeyPress(e, [lLetras](QObject *, QChar &Key) {
            const bool lAceita = Key.isDigit() || Key == QLatin1Char('.') || Key == QLatin1Char('/')
                                 || Key == QLatin1Char('-') || Key == QChar(8)
                                 || (lLetras && Key.unicode() < 128 && Key.isLetter());
            if (!lAceita)
                Key = QChar();
        });
        e->OnExit = [e, lLetras](QObject *) {
            const QString t = e->text();
            // The punctuation is removed first, so typed or pasted text with a mask is counted
            // correctly: "123.456.789-01" leaves 11 characters and takes the CPF mask, while 14
            // take the CNPJ mask. A partial document of another length stays as typed, so it can
            // still be searched.
            const QString d = lLetras ? TPZ_String::GetNumbersAndLetters(t) : TPZ_String::GetNumber(t);
            if (d.size() == 11)
                e->setText(TPZ_Validacao::CPFSetMask(d));
            else if (d.size() == 14)
                e->setText(TPZ_Validacao::CNPJSetMask(d));
        };
    }
    if (FPapel == TPapelTela::Fornecedor) {
        if (auto *c = Controle<QComboBox>(S("DBCmbBox_FisicaJuridica")))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { AplicarPessoa(); });
        if (auto *c = Controle<QComboBox>(S("DBCmbBox_UF")))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { AplicarUF(); });
    }
    // The two search boxes exclude each other, and the choice is remembered per user.
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    auto *lAvancada = Controle<TGroupBoxDinamico>(S(kAvancada));
    if (lSimples && lAvancada) {
        // The setting is written only while FCaixasLigadas is true. DoShow turns it off while it
        // opens a box itself, so a box opened by the program is not stored as the user's choice.
        const auto Guardar = [this](bool pAvancada) {
            if (FCaixasLigadas)
                TOtr_Consulta::SetIniBool(Secao(), S("PesquisaAvancada"), pAvancada);
        };
        lSimples->OnOpen = [Guardar](QObject *) { Guardar(false); };
        lAvancada->OnOpen = [Guardar](QObject *) { Guardar(true); };
    }
    // Starts the status filter on the same entry that LimparPesquisa goes back to; change both
    // together.
    if (auto *c = Controle<QComboBox>(S("CmbBox_Status")))
        c->setCurrentIndex(1);
}

// Opens the requested box only and does not close the other one itself. If either box is missing,
// nothing is opened.
void TfCad_PapelCadastro::AbrirCaixas(bool pAvancada)
{
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    auto *lAvancada = Controle<TGroupBoxDinamico>(S(kAvancada));
    if (!lSimples || !lAvancada)
        return;
    (pAvancada ? lAvancada : lSimples)->SetAberto(true);
}

void TfCad_PapelCadastro::DoShow()
{
    // Without a general configuration the simple search is used. In automatic mode the user's last
    // box decides, with the simple one as default when nothing was stored; otherwise the advanced
    // box opens only for TMdCns_Avancada.
    const TModuloConsulta lModo = ConfiguracaoGeral() ? ConfiguracaoGeral()->CfgDefault()->ModoConsulta : TMdCns_Simplificada;
    FCaixasLigadas = false;
    if (lModo == TMdCns_Automatico)
        AbrirCaixas(TOtr_Consulta::GetIniBool(Secao(), S("PesquisaAvancada"), false));
    else
        AbrirCaixas(lModo == TMdCns_Avancada);
    FCaixasLigadas = true;
    TfCad_CadastroPadrao::DoShow();
    // Comes after the box has been opened, because the focus set for viewing depends on which box
    // is open.
    HabilitaForm(false);
}

// Called on every change between viewing and editing. The address and the fiscal profile follow
// the party: an empty one is inserted and one in browse goes into edit, while one already being
// inserted or edited is left as it is, so a second call does not start over.
void TfCad_PapelCadastro::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    if (pEdicao) {
        // A new record starts with its billing address (and the accountant's fiscal profile).
        if (FEndereco->DtSet()->IsEmpty())
            FEndereco->Incluir();
        else if (FEndereco->DtSet()->State() == dsBrowse)
            FEndereco->Editar();
        if (FFiscal) {
            if (FFiscal->DtSet()->IsEmpty())
                FFiscal->Incluir();
            else if (FFiscal->DtSet()->State() == dsBrowse)
                FFiscal->Editar();
        }
        if (FPapel == TPapelTela::Fornecedor) {
            // These follow the base call so that the fields they switch off are not switched on
            // again by the general enabling.
            AplicarPessoa();
            AplicarUF();
        }
        TPZ_Interface::SetFocus(Controle(FPapel == TPapelTela::Contabilidade ? S("DBEd_CnpjCpf")
                                                                              : S("DBCmbBox_FisicaJuridica")));
        return;
    }
    // Outside editing AplicarUF is not called from here, so the supplier's foreign document is
    // disabled directly.
    if (auto *d = Controle(S("DBEd_DocEstrangeiro")))
        d->setEnabled(false);
    // The carrier's screen leaves the focus where it is when editing ends.
    if (FPapel == TPapelTela::Transportadora)
        return;
    // The cursor goes to the first field of the box that is open: the keywords in the simple one,
    // the name in the advanced one.
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    TPZ_Interface::SetFocus(lSimples && lSimples->Aberto() ? static_cast<QWidget *>(Ed_Consulta)
                                                           : Controle(S("Ed_Razao")));
}

// Runs when editing starts and each time the person combo changes. The combo also changes while a
// record is merely being loaded, so the guards keep it from writing to a party that is not being
// inserted or edited.
void TfCad_PapelCadastro::AplicarPessoa()
{
    if (!ModoEdicao() || FCadastro->DtSet()->State() == dsBrowse || FCadastro->DtSet()->IsEmpty())
        return;
    // Anything other than "F" counts as a company, including a type not filled in yet, so a new
    // record starts with these fields open.
    const bool lJuridica = FCadastro->Campo(S("FISICA_JURIDICA"))->AsString() != QLatin1String("F");
    for (const char *c : {"DBEd_InscMunicipal", "DBEd_Suframa", "DBCmbBox_ContribuinteICMS"})
        if (QWidget *w = Controle(S(c)))
            w->setEnabled(lJuridica);
    // The value 9 is written each time the rule runs for a person. Going back to a company enables
    // the combo again but does not bring back the earlier choice.
    if (!lJuridica)
        FCadastro->Campo(S("CONTRIBUINTE_ICMS"))->SetAsInteger(9);
}

void TfCad_PapelCadastro::AplicarUF()
{
    QWidget *w = Controle(S("DBEd_DocEstrangeiro"));
    if (!w)
        return;
    // The foreign document is open only while editing an address whose UF is "EX"; choosing "SP",
    // for example, disables it. The text already in it is not cleared.
    w->setEnabled(ModoEdicao() && !FEndereco->DtSet()->IsEmpty()
                  && FEndereco->Campo(S("UF"))->AsString() == QLatin1String("EX"));
}

// Sets the keywords only; opening the query is left to the caller.
void TfCad_PapelCadastro::FiltrarPorTexto(const QString &pTexto)
{
    FConsulta->FChaveConsulta = TCns_Cadastro::SepararChaves(pTexto);
}

// Searches from the keyword box, then decides where the user goes next. A single keyword may open
// a party directly, while several keywords, or none, put the focus on the grid if rows were found.
void TfCad_PapelCadastro::PesquisaSimples()
{
    const QString lTexto = Ed_Consulta->Text().trimmed();
    QStringList lChaves;
    if (!lTexto.isEmpty()) {
        lChaves = TCns_Cadastro::SepararChaves(lTexto);
        FConsulta->FChaveConsulta = lChaves;
    }
    FConsulta->FStatus = 1;
    FConsulta->Abrir();
    // One keyword that is the code or the document of the first row opens that party.
    if (lChaves.size() == 1 && ConsultaTemRegistro()) {
        auto *d = FConsulta->DtSet();
        // The whole text is compared, so a document must be typed exactly as the query returns it.
        // Typing 57 opens the first row if its ID is 57; if 57 only matched part of a name, the
        // search page stays up.
        if (d->FieldByName(S("ID"))->AsString() == lTexto || d->FieldByName(S("CNPJ_CPF"))->AsString() == lTexto)
            MostrarPrincipal();
    } else if (ConsultaTemRegistro()) {
        TPZ_Interface::SetFocus(Grade);
    }
}

// Puts both search boxes back to their starting values, whichever is open, so no filter stays
// behind in the closed one. The base clears the rest.
void TfCad_PapelCadastro::LimparPesquisa()
{
    for (const char *c : {"Ed_Razao", "Ed_Fantasia", "Ed_CnpjCpf", "Ed_Codigo", "Ed_Cidade", "Ed_Fones"})
        if (auto *e = Controle<QLineEdit>(S(c)))
            e->clear();
    if (auto *c = Controle<QComboBox>(S("CmbBox_Status")))
        c->setCurrentIndex(1);
    if (auto *c = Controle<QComboBox>(S("CmbBox_Ordem")))
        c->setCurrentIndex(0);
    TfCad_CadastroPadrao::LimparPesquisa();
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    // The name box takes the focus only when the simple search is closed.
    if (!lSimples || !lSimples->Aberto())
        TPZ_Interface::SetFocus(Controle(S("Ed_Razao")));
}

// Looks for another party with the same document and asks whether to open it. True tells Gravar to
// stop; when called on leaving a field the result is ignored. For the accountant it returns false
// in every case, so there Gravar has to tell from the edit state what happened.
bool TfCad_PapelCadastro::ValidarCnpjCpf()
{
    if (!ModoEdicao() || !EmEdicao())
        return false;
    TField *lDocumento = FCadastro->Campo(S("CNPJ_CPF"));
    // A blank document cannot be a duplicate, so an empty or unfilled mask raises no question.
    if (CadastroTextos::DocumentoVazio(lDocumento->AsString()))
        return false;
    // Zero means that no other party has the document; any other result is the ID of the one
    // found.
    const qint32 lOutro = FCadastro->EncontraCNPJ_CPF(lDocumento->AsString());
    if (lOutro == 0)
        return false;
    // Used when the duplicate is refused: the document is emptied and the cursor returns to it for
    // another one.
    const auto Limpar = [this, lDocumento] {
        lDocumento->Clear();
        TPZ_Interface::SetFocus(Controle(S("DBEd_CnpjCpf")));
    };
    if (FPapel != TPapelTela::Contabilidade) {
        if (TPZ_Mensagem::Confirmacao(S("Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"))) {
            // The found party in edit: saving it here gives it this role too.
            FCadastro->Cancelar();
            CarregarRegistro(lOutro);
            FCadastro->Editar();
            HabilitaForm(true);
        } else {
            Limpar();
        }
        // Stops the save after No as well, since the document has just been cleared and the user
        // has to type another.
        return true;
    }
    // The accountant's Yes drops the current edit and shows the found party for viewing, not in
    // edit as for the other roles. The query is narrowed to that ID first, so the page that opens
    // shows that party.
    if (TPZ_Mensagem::Confirmacao(S("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"))) {
        FCadastro->Cancelar();
        HabilitaForm(false);
        FConsulta->SetFiltro(true);
        FConsulta->FID = lOutro;
        FConsulta->Abrir();
        MostrarPrincipal();
        return false;
    }
    // After No, the party itself decides whether this repeated document may stay; only if it may
    // not is the field cleared.
    if (!FCadastro->DocumentoRepetidoAceito(lOutro))
        Limpar();
    return false;
}

void TfCad_PapelCadastro::Gravar()
{
    // Supplier and carrier: a duplicate document stops the save, whatever the answer.
    if (ValidarCnpjCpf())
        return;
    if (!EmEdicao()) {
        // The accountant's Yes left nothing to post: the search shows the found party.
        const qint32 lId = FConsulta->DtSet()->Active() && !FConsulta->DtSet()->IsEmpty() ? IdDaConsulta() : 0;
        HabilitaForm(false);
        FConsulta->Fechar();
        // The ID was taken before the query was closed, as a closed query has no current row to
        // read. Zero means no party was found and leaves the query closed.
        FConsulta->FID = lId;
        if (lId)
            FConsulta->Abrir();
        return;
    }
    TfCad_CadastroPadrao::Gravar();
}

// Deletes the party of the current search row after a confirmation. The supplier is shown before
// the question and stays on screen after No; for the other roles the question comes first and No
// changes nothing. Once a deletion has been tried, the query is closed and the search page
// returns, whether it worked or not.
void TfCad_PapelCadastro::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    const TFrases &f = Frases(FPapel);
    const auto Voltar = [this] {
        FConsulta->Fechar();
        MostrarConsulta();
    };
    if (FPapel == TPapelTela::Fornecedor) {
        MostrarPrincipal();
        if (!TPZ_Mensagem::Confirmacao(S(f.Excluir)))
            return;
        try {
            FCadastro->Excluir();
            FCadastro->SendToDB();
        } catch (const std::exception &) {
            // A refused deletion, such as a party still referred to by other records, is undone in
            // memory before the warning appears.
            FCadastro->Cancelar();
            TPZ_Mensagem::Aviso(S(f.FalhaExcluir));
        }
        Voltar();
        return;
    }
    if (!TPZ_Mensagem::Confirmacao(S(f.Excluir)))
        return;
    try {
        // The record page may hold another party or none, so the one under the search cursor is
        // loaded first; the deletions below act on what is loaded.
        CarregarRegistro(IdDaConsulta());
        // The address goes before the party it belongs to, and SendToDB is called once, after both
        // have been marked. A party without an address skips this step.
        if (!FEndereco->DtSet()->IsEmpty())
            FEndereco->Excluir();
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        TPZ_Mensagem::Aviso(S(f.FalhaExcluir));
    }
    Voltar();
}

// The registry lookup needs a company with a document. Here the type must be exactly "J", stricter
// than AplicarPessoa, which takes any type but "F" as a company; otherwise a validation exception
// is thrown and nothing is looked up.
void TfCad_PapelCadastro::AtualizarDados()
{
    if (FCadastro->Campo(S("FISICA_JURIDICA"))->AsString() != QLatin1String("J")
        || FCadastro->Campo(S("CNPJ_CPF"))->IsNull() || CadastroTextos::DocumentoVazio(FCadastro->Campo(S("CNPJ_CPF"))->AsString()))
        throw TExceptionValidacao(S("O Cadastro deve ser júridico e possuir CNPJ para Atualizar os dados!"));
    TOtr_ConsultaCNPJReceita lConsulta(FCadastro);
    lConsulta.Execute();
}

// The way in for callers that already know the party's ID. The type in pTipo is passed on for the
// supplier only; LoadCadastro has no use for it.
void TfCad_PapelCadastro::getRegistro(int pID, const Variant &pTipo)
{
    // The supplier refuses while editing; the others open nothing then.
    if (FPapel == TPapelTela::Fornecedor)
        TfCad_CadastroPadrao::getRegistro(pID, pTipo);
    else
        LoadCadastro(pID);
}

void TfCad_PapelCadastro::LoadCadastro(qint32 pID)
{
    // A party being inserted or edited is kept: the request is dropped without a message, so
    // unsaved typing is not lost.
    if (EmEdicao())
        return;
    // The query is narrowed to the same ID before the record is loaded. Excluir takes its party
    // from the query row, so the search and the record must point to the same one.
    FConsulta->FID = pID;
    FConsulta->Abrir();
    CarregarRegistro(pID);
    MostrarPrincipal();
}
