#pragma once
#include <QString>
#include <functional>
#include <span>

#include "config/parameters/uTCad_CadastroCertificadoDigital.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "config/parameters/uTCfg_ParametroImpresso.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/forms/ifCfg_CertificadoDigital.h"
#include "pessoas/parametros_empresa/TCns_EmpresaParametros.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// An entry of the parameter search: where a field sits and what it is called.
struct TEntradaParametroEmpresa {
    const char *Caminho;
    const char *Caption;
    const char *Componente;
    bool Avancadas;  // under "Avançadas", else under "Configurações"
};

// "Parametros Por Empresa": pick a company and edit what is its own: regime, CRT
// and activities, NF-e numbering, DANFE, GNRE, e-mail and logo, the order and
// quote printing and its A1/A3 certificates; delete a company. The company is
// never created here. A save writes the company, its fiscal row, its print row
// and its certificates in one transaction and the company's node of the settings
// tree is read again, so the next operation uses it.
class TfCfg_ParametrosPorEmpresa : public TfCad_CadastroPadraoDe<TCad_Cadastro, TCns_EmpresaParametros> {
    Q_OBJECT
public:
    explicit TfCfg_ParametrosPorEmpresa(TComponent *AOwner);

    TCad_CadastroFiscal *FFiscal;
    TCfg_Parametro *FParametro;
    TCfg_ParametroImpresso *FParametroImp;
    TCad_CadastroCertificadoDigital *FCertificado;
    // "Configurações / 1 - Certificado Digital" and "Avançadas / 3 - Certificado Digital".
    TfCfg_CertificadoDigital *FPaginaCertificado = nullptr;
    TfCfg_CertificadoDigital *FPaginaCertificado2 = nullptr;
    TButton *BitBtn_PesquisaParametros = nullptr;

    void Editar() override;
    void Cancelar() override;
    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;
    void CarregaEmpresa(qint32 pID);
    // The PIS/COFINS switch; on, it asks the operator to type "Concordo".
    void Btn_PISCOFINS_ICMSClick();

    // The fields the parameter search lists, in the order it lists them.
    static std::span<const TEntradaParametroEmpresa> EntradasPesquisa();
    // The parameter search of the administration screens: given this screen and
    // whether "Avançadas" is shown, it lets the operator pick a field and shows it.
    // Unset until that search lands: the search button is hidden.
    using TPesquisaParametros = std::function<void(TfCfg_ParametrosPorEmpresa *pTela, bool pAvancadas)>;
    static TPesquisaParametros &PesquisaParametros();
    // The "Concordo" question of the PIS/COFINS switch (the stay-on-top input box
    // by default): false when cancelled.
    using TPerguntaTexto = std::function<bool(const QString &pCaption, const QString &pPrompt, QString &pValor)>;
    static TPerguntaTexto &PerguntaTexto();

protected:
    void FiltrarPorTexto(const QString &) override {}
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;

private:
    void DeclararPesquisas();
    void LigarEventos();
    void HabilitaGnre();
    void TrocarLogo();
    void ExcluirLogo();
    void MarcarSubtracaoIcms(int pValor);
    bool PaginaNormaisVisivel() const;
};
