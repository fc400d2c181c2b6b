#pragma once
#include <functional>

#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TCad_Fornecedor.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// Which role a party screen registers; its rows, phrases and rules differ by it.
enum class TPapelTela { Fornecedor, Transportadora, Contabilidade };

// The screens of the party roles without tables of their own (supplier, carrier,
// accountant): one description whose rows differ by role, one life cycle. Search
// (keywords or one edit per field), the record with its billing address, the
// duplicate-document question, deletion and the revenue-service update.
class TfCad_PapelCadastro : public TfCad_CadastroPadrao {
    Q_OBJECT
public:
    using TCriarCadastro = std::function<TCad_Cadastro *(TComponent *)>;
    using TCriarConsulta = std::function<TCns_PapelCadastro *(TComponent *)>;

    TfCad_PapelCadastro(TComponent *AOwner, TPapelTela pPapel, TCriarCadastro pCadastro, TCriarConsulta pConsulta);

    TPapelTela Papel() const { return FPapel; }
    void Gravar() override;
    void Excluir() override;
    void LimparPesquisa() override;
    // The revenue service's data for a legal person with a CNPJ.
    void AtualizarDados();
    // Opens the party pID from outside; nothing happens while a record is being edited.
    void LoadCadastro(qint32 pID);
    void getRegistro(int pID, const Variant &pTipo) override;

    TCad_Cadastro *const FCadastro;
    TCns_PapelCadastro *const FConsulta;
    TCad_CadastroEnderecoFaturamento *FEndereco;
    TCad_CadastroFiscal *FFiscal = nullptr;  // the accountant's CRC and office CNPJ

protected:
    void FiltrarPorId(qint32 pID) override { FConsulta->FID = pID; }
    void FiltrarPorTexto(const QString &pTexto) override;
    void HabilitaForm(bool pEdicao) override;
    void DoShow() override;

private:
    // Another party with the typed document: true when the running action must stop.
    bool ValidarCnpjCpf();
    void PesquisaSimples() override;
    void AplicarPessoa();
    void AplicarUF();
    void AbrirCaixas(bool pAvancada);
    void LigarEventos();
    QString Secao() const;

    TPapelTela FPapel;
    bool FCaixasLigadas = false;
};
