/*
 * Encodes a short test film in memory with libtheora and libvorbis. Each encoder passes its
 * headers and then its data to a Pages of its own, which turns packets into finished Ogg pages.
 * OggFile then joins the two lists into one string.
 */
#include "engine/video/ogg_file.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorvel {
namespace {

/// Gives each packet a page of its own.
struct Pages {
  explicit Pages(int serial) { ogg_stream_init(&stream, serial); }
  ~Pages() { ogg_stream_clear(&stream); }

  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // The flush forces out a page that is not yet full, and repeats for a packet too long for one
    // page. A page points into the stream's own memory, so its bytes are copied at once.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
      list.push_back(std::string(page.header, page.header + page.header_len) +
                     std::string(page.body, page.body + page.body_len));
    }
  }

  ogg_stream_state stream;
  std::vector<std::string> list;
};

void EncodeVideo(Pages& pages) {
  th_info info;
  th_info_init(&info);
  // Theora codes frames in multiples of 16, so the picture of 20 by 12 lies inside a larger frame.
  // It covers rows 2 to 13, six on each side of the colour border at row 8.
  info.frame_width = 32, info.frame_height = 16, info.pic_width = 20, info.pic_height = 12, info.pic_x = 2,
  info.pic_y = 2;
  info.fps_numerator = 10, info.fps_denominator = 1, info.quality = 63;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_comment comment{};
  ogg_packet packet;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) pages.Add(packet);

  constexpr std::array<unsigned char, 3> kRed{81, 90, 240}, kBlue{41, 240, 110}, kBlack{16, 128, 128};
  for (int frame = 0; frame < 10; ++frame) {
    unsigned char bytes[3][32 * 16];
    th_ycbcr_buffer planes = {{32, 16, 32, bytes[0]}, {16, 8, 16, bytes[1]}, {16, 8, 16, bytes[2]}};
    for (int i = 0; i < 3; ++i) {
      // Half of a plane's bytes are its upper rows: 32 * 16 / 2 = 256 bytes are rows 0 to 7. The
      // inner fill returns the place where the black begins.
      const int half = planes[i].width * planes[i].height / 2;
      std::fill_n(std::fill_n(bytes[i], half, (frame < 5 ? kRed : kBlue)[i]), half, kBlack[i]);
    }
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, frame == 9, &packet) > 0) pages.Add(packet);
  }
  th_encode_free(encoder);
}

void EncodeSound(Pages& pages) {
  constexpr int kRate = 22050;
  vorbis_info info;
  vorbis_comment comment{};
  vorbis_dsp_state encoder;
  vorbis_block block;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kRate, 0.2f);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) pages.Add(header);

  float* samples = vorbis_analysis_buffer(&encoder, kRate)[0];
  for (int i = 0; i < kRate; ++i) samples[i] = 0.25f * std::sin(6.2831853f * 440 * i / kRate);
  vorbis_analysis_wrote(&encoder, kRate);
  // A count of zero ends the sound, which lets the encoder give out its last blocks.
  vorbis_analysis_wrote(&encoder, 0);
  for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; pages.Add(packet))
    vorbis_analysis(&block, &packet);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_info_clear(&info);
}

}  // namespace

std::string OggFile(bool withVideo, bool withSound) {
  Pages video(1), sound(2);
  if (withVideo) EncodeVideo(video);
  if (withSound) EncodeSound(sound);
  std::string file;
  // Taking pages in turn puts the first page of both streams ahead of the rest, as Ogg requires.
  // When one list runs out, the other goes on alone.
  for (size_t i = 0; i < std::max(video.list.size(), sound.list.size()); ++i) {
    if (i < video.list.size()) file += video.list[i];
    if (i < sound.list.size()) file += sound.list[i];
  }
  return file;
}

}  // namespace quorvel
