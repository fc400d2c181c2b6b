#pragma once
#include "tributacao/TCad_CadastroSimplesNacionalICMS.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "uT_Modal.h"

class QComboBox;

// "Crédito ICMS Simples Nacional": the monthly ICMS credit rates of the
// companies, searched by code, month (or the whole year) and company.
class TfCad_CadastroSimplesNacionalICMS
    : public TfCad_CadastroPadraoDe<TCad_CadastroSimplesNacionalICMS, TCns_CadastroSimplesNacionalICMS> {
    Q_OBJECT
public:
    explicit TfCad_CadastroSimplesNacionalICMS(TComponent *AOwner);

    void Gravar() override;
    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    void FiltrarPorTexto(const QString &) override {}
    void HabilitaForm(bool pEdicao) override;
    void DoShow() override;

private:
    QComboBox *Meses() const;
    QLineEdit *Edit(const char *pNome) const;
    // The company of the search shown by its name, or emptied.
    void EmpresaDaPesquisaSaiu();
    void EmpresaPadraoNaPesquisa();
};

// "Crédito de ICMS p/ Simples Nacional": the rates of one company's month,
// asked for while an invoice is recalculated and that month has none.
class TfCad_CadastroSimplesNacionalICMSSimples : public TModal {
    Q_OBJECT
public:
    explicit TfCad_CadastroSimplesNacionalICMSSimples(TComponent *AOwner);
    ~TfCad_CadastroSimplesNacionalICMSSimples() override;

    // Asks for the rates of pEmpresaId's month pPeriodo and saves them: true with
    // the new row's ID in pId; false with 0 when the operator cancels.
    static bool Insert(qint32 pEmpresaId, const QDate &pPeriodo, qint32 &pId);

    TCad_CadastroSimplesNacionalICMS *const FCadastroSimplesNacionalICMSCad;
    TLabel *Lbl_Subtitulo;
    TButton *Btn_Gravar;

private:
    void Gravar();
    TConstrutorTela *FConstrutor;
};
