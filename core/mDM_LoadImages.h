#pragma once
#include <QByteArray>
#include <QImage>
#include <array>

// The pictures the interface shares: the add glyph of combo boxes, the
// magnifiers of the dashboard style, the placeholder for a user without a
// picture and three sets of advertising pictures. One instance per process;
// it keeps ownership of every picture it hands out.
class TDM_LoadImages {
public:
    // A picture and the format it is kept in ("PNG", "JPG", "BMP").
    struct TImagem {
        QByteArray Formato;
        QImage Imagem;
    };

    TDM_LoadImages();
    TDM_LoadImages(const TDM_LoadImages &) = delete;
    TDM_LoadImages &operator=(const TDM_LoadImages &) = delete;

    // Creates the one instance; a failed first attempt is tried once more.
    static void INICIALIZAR();
    static void FINALIZAR();
    static TDM_LoadImages *Instancia();

    const TImagem &getImagemAdd() const { return FAdd; }
    const TImagem &getNoImageGuest() const { return FSemImagemGuest; }
    const TImagem &getImagemLupaDashboard2() const { return FLupa; }
    const TImagem &getImagemLupaGrandeDashboard2() const { return FLupaGrande; }
    // pIndex 0 to 3; anything else raises EListError.
    const TImagem &getPropagandaVertical(int pIndex) const;
    const TImagem &getPropaganda4por3(int pIndex) const;
    const TImagem &getPropaganda16por9(int pIndex) const;

    static constexpr int kPropagandas = 4;

private:
    using TColecao = std::array<TImagem, kPropagandas>;
    static const TImagem &Item(const TColecao &pColecao, int pIndex);

    TImagem FAdd, FLupa, FLupaGrande, FSemImagemGuest;
    TColecao FPropagandaVertical, FPropaganda4por3, FPropaganda16por9;
};
