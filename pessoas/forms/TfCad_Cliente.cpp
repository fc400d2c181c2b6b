#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCns_CEP.h"

#include "TAbsDtSet.h"
#include "RzCtrls.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "login/bPZ_ControleUsuario.h"
#include "pessoas/forms/TfCad_ClienteSemValidacao.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/forms/uT_PerguntaEndereco.h"
#include "uT_ModulosSistema.h"
#include "pessoas/uT_CadastroTextos.h"
#include "uT_TipoComumException.h"

namespace {

using namespace ItensPessoas;

constexpr const char *kEndereco = "TabSht_EndFaturamento";
constexpr const char *kEntrega = "TabSht_EndEntrega";
constexpr const char *kOutras = "TabSht_Outras";

constexpr TColunaTela kColunasEntrega[] = {{.Campo = "DESCRICAO", .Titulo = "Descricao", .Largura = 300}};

constexpr auto kControles = JuntarLinhas(
    std::to_array<TControleTela>({
        // The search page: the simple and the advanced box, one open at a time.
        {.Nome = "GrpBoxDin_PesquisaSimples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta", .Aberto = true},
        {.Nome = "Lbl_Dica", .Caption = "Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas",
         .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 1},
        {.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao,
         .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 2},
        {.Nome = "Btn_LimparSimples", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao,
         .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 2},
        {.Nome = "grpBox_Cadastros", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta"},
        {.Nome = "Ed_Codigo", .Caption = "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "grpBox_Cadastros"},
        {.Nome = "Ed_Razao", .Caption = "Razao Social", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros"},
        {.Nome = "CmbBox_RazaoTipo", .Tipo = TTipoControle::Combo, .Pagina = "grpBox_Cadastros", .MesmaLinha = true,
         .Itens = TiposRazao},
        {.Nome = "Ed_Fantasia", .Caption = "Fantasia", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros"},
        {.Nome = "Ed_CnpjCpf", .Caption = "CNPJ / CPF", .Tamanho = 18, .Pagina = "grpBox_Cadastros"},
        {.Nome = "Ed_Cidade", .Caption = "Cidade", .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros"},
        {.Nome = "CmbBox_UF", .Caption = "UF", .Tipo = TTipoControle::Combo, .Pagina = "grpBox_Cadastros",
         .MesmaLinha = true, .Itens = UFs},
        {.Nome = "Ed_Logradouro", .Caption = "Endereço", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros"},
        // The main page.
        {.Nome = "DBLbl_ID", .Caption = "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
        {.Nome = "DBLbl_Data", .Caption = "Data", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Rotulo, .Tamanho = 19,
         .MesmaLinha = true},
        {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
         .Itens = Pessoa},
        {.Nome = "DBEd_CnpjCpf", .Caption = "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18, .MesmaLinha = true},
        {.Nome = "DBEd_InscRG", .Caption = "IE / RG", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
         .MesmaLinha = true},
        {.Nome = "DBEd_Razao", .Caption = "Razao Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Email", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100},
        {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Itens = Status},
        {.Nome = "DBCmbBox_ContribuinteICMS", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
         .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Contribuinte},
        {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Reg. Tributário", .Campo = "REGIME_APURACAO_ICMS",
         .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Regime},
        {.Nome = "DBMm_Observacao", .Caption = "Observacoes", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
        {.Nome = "DBLbl_IDEmp", .Caption = "Cód. Emp", .Campo = "FK_EMPRESA", .Tipo = TTipoControle::Rotulo, .Tamanho = 6},
        {.Nome = "DBLbl_LkPEmpresa", .Caption = "Empresa", .Campo = "LKP_EMPRESA", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 30, .MesmaLinha = true},
        {.Nome = "DBLbl_LkpUsuario", .Caption = "Usuario", .Campo = "LKP_USUARIO", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 20, .MesmaLinha = true},
        {.Nome = "Btn_Validacao", .Caption = "Inserir dados sem validacao", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_Principal", .Tecla = Qt::Key_F12},
        // Billing address.
        {.Nome = kEndereco, .Caption = "End. Faturamento [Alt+F]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
         .Tecla = Qt::ALT | Qt::Key_F},
    }),
    LinhasCep(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "DBEd_Logradouro", .Caption = "Endereco", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = kEndereco},
    }),
    LinhasEndereco(kEndereco),
    LinhasContato(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "DBEd_Cidade", .Campo = "CIDADE", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        {.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        {.Nome = "Btn_CopiaEnderecoFat", .Caption = "Copiar endereco para...", .Tipo = TTipoControle::Botao,
         .Pagina = kEndereco},
        // Delivery addresses: the grid adds (Insert) and removes (Ctrl+Del) them; the fields edit the current one.
        {.Nome = kEntrega, .Caption = "End. Entrega (Alt+E)", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
         .Tecla = Qt::ALT | Qt::Key_E},
        {.Nome = "DBGrid_Entrega", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FEntrega", .Pagina = kEntrega,
         .Colunas = kColunasEntrega},
        {.Nome = "DBEd_Descricao", .Caption = "Descricao", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_CEP_ENT", .Caption = "CEP", .Campo = "CEP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
         .Fonte = "FEntrega", .Pagina = kEntrega, .Pesquisa = "CEP"},
        {.Nome = "DBEd_LOGRADOURO_ENT", .Caption = "Endereco", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_NUMERICO_ENT", .Caption = "Numero", .Campo = "NUMERO", .Tipo = TTipoControle::Numero, .Tamanho = 9,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_BAIRRO_ENT", .Caption = "Bairro", .Campo = "BAIRRO", .Tamanho = 60, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega, .MesmaLinha = true},
        {.Nome = "DBCmbBox_UF_ENT", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FEntrega",
         .Pagina = kEntrega, .Itens = UFs},
        {.Nome = "DBBtnEd_Cidade_ENT", .Caption = "Cidade", .Campo = "LKP_MUNICIPIO_CODIGO", .Tipo = TTipoControle::BotaoEdit,
         .Tamanho = 7, .Fonte = "FEntrega", .Pagina = kEntrega, .MesmaLinha = true, .Pesquisa = "Municipios",
         .NomeTexto = "DBLbl_Cidade_ENT", .CampoTexto = "LKP_MUNICIPIO"},
        {.Nome = "Btn_CopiaEnderecoEnt", .Caption = "Copiar endereco para...", .Tipo = TTipoControle::Botao,
         .Pagina = kEntrega},
        // Other information.
        {.Nome = kOutras, .Caption = "Outras Informações [Alt+O]", .Tipo = TTipoControle::Pagina,
         .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_O},
        {.Nome = "DBEd_InscMunicipal", .Caption = "Ins. Municipal", .Campo = "INSCRICAO_MUNICIPAL", .Tamanho = 20,
         .Pagina = kOutras},
        {.Nome = "DBEd_Suframa", .Caption = "Suframa", .Campo = "INSCRICAO_SUFRAMA", .Tamanho = 9, .Pagina = kOutras},
        {.Nome = "DBEd_DocEstrangeiro", .Caption = "Doc Estrangeiro", .Campo = "DOCUMENTO_ESTRANGEIRO", .Tamanho = 20,
         .Pagina = kOutras},
        {.Nome = "DbCmbBox_ProdutorRural", .Caption = "Produtor Rural", .Campo = "CHK_PRODUTOR_RURAL",
         .Tipo = TTipoControle::Combo, .Pagina = kOutras, .Itens = SimNao},
    }));

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},        {.Campo = "RAZAO_SOCIAL", .Titulo = "Razao Social", .Largura = 280},
    {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 200}, {.Campo = "FONE", .Titulo = "Fone", .Largura = 110},
    {.Campo = "CELULAR", .Titulo = "Celular", .Largura = 110},   {.Campo = "CIDADE", .Titulo = "Cidade", .Largura = 160},
    {.Campo = "CNPJ_CPF", .Titulo = "CPF/CNPJ", .Largura = 140}, {.Campo = "UF", .Titulo = "UF", .Largura = 40},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Cliente"),
        .NomeForm = QStringLiteral("fCad_Cliente"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou a edição do Cliente?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado ? "),
        .MensagemEmEdicao = QStringLiteral(
            "Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = kBaseCadastro,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

QString TextoDe(TfCad_Cliente *t, const char *pNome)
{
    auto *e = t->Controle<QLineEdit>(QString::fromLatin1(pNome));
    return e ? e->text().trimmed() : QString();
}

}  // namespace

TfCad_Cliente::TfCad_Cliente(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Cliente::FID, .PorTexto = nullptr}),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro)),
      FEntrega(TBase::Create<TCad_CadastroEnderecoEntrega>(FCadastro)),
      FFiscal(TBase::Create<TCad_CadastroFiscal>(FCadastro))
{
    FCadastro->SetServeTela(true);
    AdicionarFonte(QStringLiteral("FEndereco"), FEndereco);
    AdicionarFonte(QStringLiteral("FEntrega"), FEntrega);
    TCns_CepLogradouro::DeclararEm(FEndereco);
    TCns_CepLogradouro::DeclararEm(FEntrega);
    Vincular();
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_RazaoTipo")))
        c->setCurrentIndex(2);  // "Começando por:"
    LigarEventos();
}

void TfCad_Cliente::LigarEventos()
{
    Botao(QStringLiteral("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { TfCad_CadastroPadrao::Pesquisar(); };
    Botao(QStringLiteral("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_CnpjCpf")))
        e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    const auto Cep = [this](const char *pEdit, TCad_CadastroEndereco *pEndereco, const char *pNumero) {
        if (auto *e = Controle<TCustomLineEdit>(QString::fromLatin1(pEdit)))
            e->OnExit = [this, pEndereco, pNumero](QObject *) {
                if (!ModoEdicao() || pEndereco->DtSet()->IsEmpty())
                    return;
                pEndereco->ColocaCep();
                if (!pEndereco->Campo(QStringLiteral("LOGRADOURO"))->AsString().trimmed().isEmpty())
                    TPZ_Interface::SetFocus(Controle(QString::fromLatin1(pNumero)));
            };
    };
    Cep("DBEd_CEP", FEndereco, "DBEd_Numero");
    Cep("DBEd_CEP_ENT", FEntrega, "DBEd_NUMERICO_ENT");
    Botao(QStringLiteral("Btn_Validacao"))->OnClick = [this](QObject *) { CadastroSemValidacao(); };
    Botao(QStringLiteral("Btn_CopiaEnderecoFat"))->OnClick = [this](QObject *) { CopiarEndereco(FEndereco); };
    Botao(QStringLiteral("Btn_CopiaEnderecoEnt"))->OnClick = [this](QObject *) { CopiarEndereco(FEntrega); };
    // The trade name starts as the legal name.
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_Nome")))
        e->OnEnter = [this](QObject *) {
            if (ModoEdicao() && FCadastro->Campo(QStringLiteral("FANTASIA"))->IsNull())
                FCadastro->Campo(QStringLiteral("FANTASIA"))
                    ->SetAsString(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString());
        };
}

void TfCad_Cliente::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // A new customer starts with its billing address.
    if (pEdicao && FEndereco->DtSet()->IsEmpty())
        FEndereco->Incluir();
    if (auto *d = Controle(QStringLiteral("DBEd_DocEstrangeiro")))
        d->setEnabled(pEdicao && !FEndereco->DtSet()->IsEmpty()
                      && FEndereco->Campo(QStringLiteral("UF"))->AsString() == QLatin1String("EX"));
    // Back on the search, the keys go on working: the open box's first edit takes the focus.
    if (!pEdicao) {
        auto *lSimples = Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaSimples"));
        TPZ_Interface::SetFocus(lSimples && lSimples->Aberto() ? static_cast<QWidget *>(Ed_Consulta)
                                                               : Controle(QStringLiteral("Ed_Razao")));
    }
}

void TfCad_Cliente::FiltrarPorTexto(const QString &pTexto)
{
    FConsulta->FChaveConsulta = TCns_Cadastro::SepararChaves(pTexto);
    FConsulta->FStatus = 1;
}

void TfCad_Cliente::Pesquisar()
{
    auto *lAvancada = Controle<TGroupBoxDinamico>(QStringLiteral("grpBox_Cadastros"));
    if (lAvancada && lAvancada->Aberto())
        PesquisaAvancada();
    else
        TfCad_CadastroPadrao::Pesquisar();
}

void TfCad_Cliente::PesquisaAvancada()
{
    const QString lCodigo = TextoDe(this, "Ed_Codigo");
    FConsulta->FID = lCodigo.toInt();
    FConsulta->FRazao = TextoDe(this, "Ed_Razao");
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_RazaoTipo")))
        FConsulta->FRazaoTipo = TStringFiltro(qMax(0, c->currentIndex()));
    FConsulta->FFantasia = TextoDe(this, "Ed_Fantasia");
    FConsulta->FCNPJ_CPF = TextoDe(this, "Ed_CnpjCpf");
    FConsulta->FCidade = TextoDe(this, "Ed_Cidade");
    FConsulta->FLogradouro = TextoDe(this, "Ed_Logradouro");
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_UF")))
        FConsulta->FUF = c->currentText();
    FConsulta->FChaveConsulta.clear();
    FConsulta->Abrir();
    if (FConsulta->DtSet()->RecordCount() > 0)
        TPZ_Interface::SetFocus(Grade);
}

bool TfCad_Cliente::ValidarCnpjCpf()
{
    if (!ModoEdicao())
        return false;
    const QString lTexto = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    if (CadastroTextos::DocumentoVazio(lTexto))
        return false;
    const qint32 lOutro = FCadastro->EncontraCNPJ_CPF(lTexto);
    if (lOutro == 0)
        return false;
    if (TPZ_Mensagem::Confirmacao(QStringLiteral("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"))) {
        FCadastro->Cancelar();
        HabilitaForm(false);
        FConsulta->FID = lOutro;
        FConsulta->Abrir();
        MostrarPrincipal();
    } else {
        FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->Clear();
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBEd_CnpjCpf")));
    }
    return true;
}

void TfCad_Cliente::Gravar()
{
    // A duplicate document stops the save, whatever the answer.
    if (ValidarCnpjCpf())
        return;
    TfCad_CadastroPadrao::Gravar();
}

void TfCad_Cliente::CadastroSemValidacao()
{
    if (!ModoEdicao() || !TPZ_ControleUsuario::Permissao(Modulo_GFuncCadastroSemValidacao))
        return;
    TCad_ClienteSemValidacao::Executar(FCadastro);
    TPZ_Interface::SetFocus(Btn_Gravar);
}

void TfCad_Cliente::CopiarEndereco(TCad_CadastroEndereco *pOrigem)
{
    if (pOrigem->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum endereco foi selecionado para Ser Copiado !"));
    const TDataSetState s = FEntrega->DtSet()->State();
    if (s == dsEdit || s == dsInsert)
        throw TExceptionValidacao(QStringLiteral("Finalize a edição do endereço de entrega antes de copiar."));
    const char lTipo = PerguntarDestinoEndereco();
    TCad_CadastroEndereco *lDestino = lTipo == 'F'   ? static_cast<TCad_CadastroEndereco *>(FEndereco)
                                      : lTipo == 'E' ? FEntrega
                                                     : nullptr;
    if (!lDestino)
        return;
    TOtr_CopiaEndereco::Copiar(pOrigem, lDestino);
    HabilitaForm(true);
}
