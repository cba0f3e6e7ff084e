// A marked ellipse: its centre ("EPTposX", "EPTposY") and half-axes ("W", "H") are fractions
// of the 1440 x 640 area the image covers; inside, the image as it is, outside, darkened.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float EPTposX;
uniform float EPTposY;
uniform float W;
uniform float H;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec2 d = (v_texCoord - vec2(EPTposX, EPTposY)) / max(vec2(W, H), vec2(0.0001));
    float inside = 1.0 - smoothstep(0.9, 1.0, length(d));
    gl_FragColor = vec4(c.rgb * (0.3 + 0.7 * inside), c.a);
}
