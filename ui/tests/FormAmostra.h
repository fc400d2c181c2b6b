/*
 * Supplies a ready-made form with sample data and helpers to change the process-wide theme and
 * version data and put them back. The form's constructor creates each control through Criar, loads
 * the contacts and then binds the grid to them. A test that changes the theme, the version source
 * or the setup steps should hold a TemaGuardado from before the first change, because its
 * destructor does the undoing. UsarVersao and TemaInicial provide the values such a test then
 * works with.
 */
#pragma once
#include <QDir>
#include <QTemporaryDir>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "RzCtrls.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"

// A small registration screen with one control of each kind the theming knows,
// laid out as a designer would.
class TfAmostra : public TForm {
public:
    explicit TfAmostra(TComponent *AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Cadastro de Clientes"));
        resize(640, 420);
        auto *lTitulo = Criar<TRzPanel>("Pnl_Titulo", 0, 0, 640, 40);
        lTitulo->SetTag(-1);
        lTitulo->SetCaption(QStringLiteral("Cadastro de Clientes"));
        lTitulo->Font().SetSize(12);
        lTitulo->Font().SetBold(true);
        lTitulo->Font().SetColor(clWhite);

        // Ends at 12 + 616 = 628, which leaves a margin of 12 on the right of the 640 wide form.
        // The Fechar button ends there as well: 520 + 108 = 628.
        auto *lPaginas = Criar<TRzPageControl>("Pgc_Dados", 12, 52, 616, 300);
        // The sheets are joined to their page control by SetPageControl and get no bounds of their
        // own. Controls placed on them use coordinates of the sheet, not of the form.
        auto *lAbaGeral = new TRzTabSheet(this);
        lAbaGeral->SetName(QStringLiteral("Tbs_Geral"));
        lAbaGeral->SetCaption(QStringLiteral("Geral"));
        lAbaGeral->SetPageControl(lPaginas);
        auto *lAbaObs = new TRzTabSheet(this);
        lAbaObs->SetName(QStringLiteral("Tbs_Observacao"));
        lAbaObs->SetCaption(QStringLiteral("Observação"));
        lAbaObs->SetPageControl(lPaginas);

        // The rows are 30 apart and an editor starts 2 above its label: labels at 16, 46, 76,
        // editors at 14, 44, 74. Keep both steps when adding a row.
        Rotulo("Lbl_Codigo", "Código", lAbaGeral, 12, 16);
        auto *lCodigo = Criar<TRzEdit>("Edt_Codigo", 110, 14, 90, 21, lAbaGeral);
        lCodigo->SetText(QStringLiteral("1024"));
        Rotulo("Lbl_Nome", "Nome", lAbaGeral, 12, 46);
        Criar<TRzEdit>("Edt_Nome", 110, 44, 300, 21, lAbaGeral)->SetText(QStringLiteral("Maria Aparecida da Silva"));
        Rotulo("Lbl_Nascimento", "Nascimento", lAbaGeral, 12, 76);
        Criar<TRzMaskEdit>("Edt_Nascimento", 110, 74, 110, 21, lAbaGeral)->SetEditMask(QStringLiteral("99/99/9999;1; "));
        Rotulo("Lbl_Cidade", "Cidade", lAbaGeral, 12, 106);
        Criar<TRzButtonEdit>("Edt_Cidade", 110, 104, 200, 21, lAbaGeral)->SetText(QStringLiteral("Curitiba - PR"));
        Rotulo("Lbl_Tipo", "Tipo", lAbaGeral, 12, 136);
        auto *lTipo = Criar<TRzComboBox>("Cbx_Tipo", 110, 134, 150, 16, lAbaGeral);
        lTipo->addItems({QStringLiteral("Pessoa física"), QStringLiteral("Pessoa jurídica")});
        auto *lAtivo = Criar<TRzCheckBox>("Chk_Ativo", 110, 166, 120, 20, lAbaGeral);
        lAtivo->SetCaption(QStringLiteral("Cliente ativo"));
        lAtivo->SetChecked(true);
        // The standard edit and combo sit beside their Rz counterparts, so a theme has both
        // families to handle.
        Criar<TEdit>("Edt_Apelido", 320, 14, 120, 21, lAbaGeral)->SetText(QStringLiteral("Cida"));
        Criar<TComboBox>("Cbx_Regiao", 320, 134, 120, 21, lAbaGeral)->addItem(QStringLiteral("Sul"));
        auto *lFoto = Criar<TDBImage>("Img_Foto", 470, 14, 120, 120, lAbaGeral);
        lFoto->setText(QStringLiteral("Foto"));
        Criar<TImage>("Img_Logo", 470, 150, 120, 40, lAbaGeral);
        auto *lGrade = Criar<TDBGrid>("Grd_Contatos", 12, 192, 578, 82, lAbaGeral);
        lGrade->SetTag(0);
        // The widths add up to 240 + 140 + 170 = 550 of the grid's 578.
        lGrade->AddColumn(QStringLiteral("NOME"), QStringLiteral("Contato"), 240);
        lGrade->AddColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"), 140);
        lGrade->AddColumn(QStringLiteral("EMAIL"), QStringLiteral("E-mail"), 170);
        // Runs before the grid gets its source, so the grid is bound to a data set that is already
        // open and filled. Call it once per form: a second call would add the same field
        // definitions again.
        CarregarContatos();
        lGrade->SetDataSource(&FFonteContatos);
        auto *lMemo = Criar<TRzMemo>("Mmo_Observacao", 12, 12, 578, 240, lAbaObs);
        lMemo->SetText(QStringLiteral("Cliente desde 2019."));
        lPaginas->SetActivePage(lAbaGeral);

        auto *lGravar = Criar<TRzButton>("Btn_Gravar", 404, 372, 108, 32);
        lGravar->SetCaption(QStringLiteral("Gravar"));
        lGravar->SetTag(2);
        auto *lFechar = Criar<TRzButton>("Btn_Fechar", 520, 372, 108, 32);
        lFechar->SetCaption(QStringLiteral("Fechar"));
        auto *lAjuda = Criar<TButton>("Btn_Ajuda", 12, 372, 90, 32);
        lAjuda->SetCaption(QStringLiteral("Ajuda"));
    }

    // The contacts the grid shows: a small record set in memory.
    void CarregarContatos()
    {
        FContatos.FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        FContatos.FieldDefs().Add(QStringLiteral("FONE"), ftString, 20);
        FContatos.FieldDefs().Add(QStringLiteral("EMAIL"), ftString, 60);
        FContatos.CreateDataSet();
        // The columns follow the order of the field definitions above, because the loop below
        // fills the fields by position.
        const char *kLinhas[][3] = {
            {"João Pereira", "(41) 3333-1020", "joao@exemplo.com.br"},
            {"Ana Lúcia Souza", "(41) 99876-5432", "ana.souza@exemplo.com.br"},
            {"Carlos Eduardo Lima", "(41) 3025-7788", "carlos@exemplo.com.br"},
        };
        for (const auto &l : kLinhas) {
            FContatos.Append();
            for (int i = 0; i < 3; ++i)
                FContatos.Fields()[i]->SetAsString(QString::fromUtf8(l[i]));
            FContatos.Post();
        }
        // Appending leaves the last contact current; this puts the grid on the first.
        FContatos.First();
        FFonteContatos.SetDataSet(&FContatos);
    }

    // Declared before its data source, so it is destroyed after the source that points to it.
    TDataSet FContatos;
    TDataSource FFonteContatos;

    // Makes the form the owner of the control, while pPai is the widget it is placed on. T needs a
    // constructor taking owner and parent. Names pass through Latin-1, so keep them ASCII.
    template <class T>
    T *Criar(const char *pNome, int x, int y, int w, int h, QWidget *pPai = nullptr)
    {
        auto *c = new T(this, pPai);
        c->SetName(QString::fromLatin1(pNome));
        c->SetBounds(x, y, w, h);
        return c;
    }

    // The size is fixed at 90 by 17: a label at 12 ends at 102, short of the editors at 110.
    // Longer captions need a wider column.
    TRzLabel *Rotulo(const char *pNome, const char *pTexto, QWidget *pPai, int x, int y)
    {
        auto *l = Criar<TRzLabel>(pNome, x, y, 90, 17, pPai);
        l->SetCaption(QString::fromUtf8(pTexto));
        return l;
    }
};

// The process-wide theme, restored after each test that changes it.
class TemaGuardado {
public:
    // Takes copies of the theme and of the version source, so later changes to either leave the
    // saved ones alone.
    TemaGuardado() : FCores(CoresSistemaAtual()), FVersao(TPZ_Interface::FonteVersao()) {}
    ~TemaGuardado()
    {
        CoresSistemaAtual() = FCores;
        TPZ_Interface::FonteVersao() = FVersao;
        // The setup steps are emptied, not restored, since no copy of them was taken. Steps set
        // before the guard existed are gone afterwards.
        TPZ_Interface::EtapasSetup() = {};
        TPZ_Interface::RecarregarVersaoAtual();
    }

private:
    TCoresSistema FCores;
    std::function<TVersaoExtendido()> FVersao;
};

inline void UsarVersao(const QString &pNomeInterno, const QString &pCopyright)
{
    TPZ_Interface::RecarregarVersaoAtual();
    TPZ_Interface::FonteVersao() = [=] {
        TVersaoExtendido v;
        v.InternalName = pNomeInterno;
        v.LegalCopyright = pCopyright;
        return v;
    };
    TPZ_Interface::CarregarVersaoAtual();
}

// The theme the program starts with on a generic build: dashboard 2, entry 13.
inline TCoresSistema TemaInicial()
{
    // A copy of the table's entry: the two settings below do not alter the table.
    TCoresSistema c = TabelaTemas()[TemaPadraoDashboard2];
    c.Flat = true;
    c.KeyboardSize = 100;
    return c;
}
