#include "boleto/TDOZuBoleto.h"

#include "boleto/EDOZuBoleto.h"

TDOZuBoleto::TDOZuBoleto()
{
    FBanco = std::make_unique<TDOZuBanco>(this);
    FCedente = std::make_unique<TDOZuCedente>(this);
    FConfiguracoes = std::make_unique<DOZuBoleto::TConfiguracoes>();
}

TDOZuBoleto::~TDOZuBoleto()
{
    // Titles first: they read the facade while they go.
    FListadeBoletos.Clear();
    FCedente.reset();
    FBanco.reset();
    FConfiguracoes.reset();
    FListaConsultaRetornoWeb.Clear();
}

void TDOZuBoleto::SetBanco(std::unique_ptr<TDOZuBanco> AValue)
{
    if (!AValue || AValue.get() == FBanco.get())
        return;
    if (AValue->DOZuBoleto() != this)
        throw EDOZuBoleto(QStringLiteral("O banco informado pertence a outro componente de boleto"));
    FBanco = std::move(AValue);
}

TDOZuTitulo *TDOZuBoleto::CriarTituloNaLista()
{
    return FListadeBoletos.GetObject(FListadeBoletos.Add(new TDOZuTitulo(this)));
}

TDOZuBoletoRetornoWS *TDOZuBoleto::CriarRetornoWebNaLista()
{
    return FListaConsultaRetornoWeb.GetObject(FListaConsultaRetornoWeb.Add(new TDOZuBoletoRetornoWS));
}

void TDOZuBoleto::ChecarDadosObrigatorios()
{
    EhObrigatorioNomeBeneficiario();
    EhObrigatorioConta();
    EhObrigatorioContaDV();
    EhObrigatorioAgencia();
    EhObrigatorioAgenciaDV();
}

void TDOZuBoleto::EhObrigatorioNomeBeneficiario() { FBanco->BancoClass().EhObrigatorioNomeBeneficiario(); }
void TDOZuBoleto::EhObrigatorioConta() { FBanco->BancoClass().EhObrigatorioConta(); }
void TDOZuBoleto::EhObrigatorioContaDV() { FBanco->BancoClass().EhObrigatorioContaDV(); }
void TDOZuBoleto::EhObrigatorioAgencia() { FBanco->BancoClass().EhObrigatorioAgencia(); }
void TDOZuBoleto::EhObrigatorioAgenciaDV() { FBanco->BancoClass().EhObrigatorioAgenciaDV(); }
void TDOZuBoleto::NaoPermiteFiltroWSNenhum() { FBanco->BancoClass().NaoPermiteFiltroWSNenhum(); }

TDOZuBoletoFCClass &TDOZuBoleto::ExigirImpressao() const
{
    if (!FDOZuBoletoFC)
        throw EDOZuBoleto(QStringLiteral("Nenhum componente \"DOZuBoletoFC\" associado"));
    return *FDOZuBoletoFC;
}

template <typename TAcao>
auto TDOZuBoleto::ComIndice(int AIndice, TAcao AAcao)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    const int lAnterior = lFC.IndiceImprimirIndividual();
    struct TRestaurar {
        QPointer<TDOZuBoletoFCClass> FC;
        int Indice;
        ~TRestaurar()
        {
            if (FC)
                FC->SetIndiceImprimirIndividual(Indice);
        }
    } lRestaurar{&lFC, lAnterior};
    lFC.SetIndiceImprimirIndividual(AIndice);
    return AAcao(lFC);
}

void TDOZuBoleto::Imprimir()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    lFC.Imprimir();
}

void TDOZuBoleto::Imprimir(int AIndice)
{
    ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    ComIndice(AIndice, [](TDOZuBoletoFCClass &AFC) { AFC.Imprimir(); });
}

void TDOZuBoleto::Imprimir(QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    lFC.Imprimir(AStream);
}

void TDOZuBoleto::Imprimir(int AIndice, QIODevice *AStream)
{
    ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    ComIndice(AIndice, [AStream](TDOZuBoletoFCClass &AFC) { AFC.Imprimir(AStream); });
}

QString TDOZuBoleto::GerarPDF()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    return lFC.GerarPDF();
}

QString TDOZuBoleto::GerarPDF(int AIndex)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    return lFC.GerarPDF(AIndex);
}

void TDOZuBoleto::GerarPDF(QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarPDF(AStream);
}

void TDOZuBoleto::GerarPDF(int AIndex, QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarPDF(AIndex, AStream);
}

void TDOZuBoleto::GerarHTML()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarHTML();
}

void TDOZuBoleto::GerarJPG()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarJPG();
}
